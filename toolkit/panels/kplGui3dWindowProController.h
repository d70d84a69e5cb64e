#pragma once
// kplGui3dWindowProController: a panel with a background (the skin's background colour
// and texture), a centred label "_textItem" (empty at first), a title bar "_titleBar"
// ("Window") across its top edge at depth -0.002, and the children added to it, each
// put flush left directly under the title bar at depth -0.003 on the window's layer
// with its transparency. The window does not arrange its children: every layout pass
// (Update, a size change of its item, a screen change) ends by raising the resize event
// with the window's own list of children. A removed child goes back under the GUI host,
// on the main layer, opaque. A child destroyed without being removed is forgotten.
//
// Built by onAwake (from its shell, kplGui3dWindowPro); main thread only.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dWindowProController.h"

#include <memory>
#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dItem;
class kplGui3dMeshText;

class kplGui3dWindowProController final : public kplIGui3dWindowProController {
public:
    kplGui3dWindowProController();
    ~kplGui3dWindowProController() override;
    kplGui3dWindowProController(const kplGui3dWindowProController&) = delete;
    kplGui3dWindowProController& operator=(const kplGui3dWindowProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Terminates the label and the item; the title bar goes with the window's object.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplIGui3dTitleBarProController* titleBar() const override { return m_titleBar.get(); }
    void AddChild(kplIGui3dItem* child) override;
    void RemoveChild(kplIGui3dItem* child) override;
    kplGui3dWindowProResizeEvent& onResizeCallback() override { return m_onResizeCallback; }
    void set_onResizeCallback(const kplGui3dWindowProResizeEvent& callback) override { m_onResizeCallback = callback; }

    const std::vector<kplIGui3dItem*>& children() const { return m_children; }

private:
    void update_presentation();
    kplIGui3dItem* title_bar_item() const;
    // Forgets the children whose objects were destroyed without being removed.
    void drop_destroyed_children();

    engine::Handle<engine::Component> m_behaviour;
    std::unique_ptr<kplGui3dItem> m_baseItem;
    std::unique_ptr<kplGui3dMeshText> m_textItem;
    kplControllerRef<kplIGui3dTitleBarProController> m_titleBar;
    std::vector<kplIGui3dItem*> m_children;
    // The children's objects, beside m_children, to tell a destroyed child.
    std::vector<engine::Handle<engine::SceneObject>> m_childObjects;
    float m_zHeight = 0;
    kplGui3dWindowProResizeEvent m_onResizeCallback;
};
