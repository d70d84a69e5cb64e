#pragma once
// kplGui3dTavCustomButtonProController: the custom button of the panels: a panel button
// (built on the shell's own object, label "test" 0.001 further forward) with a picture
// button ("_icon") over it at its size, just in front of it. The picture has no texture
// and is fully transparent until the owner sets one, takes no pointer events (a tap on it
// clicks the button below) and never restyles itself, so pressing changes only the
// button's look.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplIGui3dTavCustomButtonProController.h"

namespace engine {
class Component;
class SceneObject;
} // namespace engine

class kplGui3dTavCustomButtonProController final : public kplIGui3dTavCustomButtonProController {
public:
    kplGui3dTavCustomButtonProController();
    ~kplGui3dTavCustomButtonProController() override;
    kplGui3dTavCustomButtonProController(const kplGui3dTavCustomButtonProController&) = delete;
    kplGui3dTavCustomButtonProController& operator=(const kplGui3dTavCustomButtonProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // The inner button's onDestroy.
    void onDestroy() { m_baseItem.onDestroy(); }

    kplIGui3dItem* item() const override { return m_baseItem.item(); }
    kplIGui3dMeshText* text() const override { return m_baseItem.text(); }
    float zHeight() const override { return m_zHeight; }
    void Update() override { update_presentation(); }

    kplGui3dTavCustomButtonProEvent& onClickedComponent() override { return m_onClickedComponent; }
    // None once the picture's object is gone.
    kplIGui3dButtonProController* icon() const override;
    void set_icon(kplIGui3dButtonProController* icon) override;
    kplIGui3dButtonProController* button() override { return &m_baseItem; }

private:
    void update_presentation();

    kplGui3dButtonProController m_baseItem;
    kplIGui3dButtonProController* m_icon = nullptr;
    engine::Handle<engine::SceneObject> m_iconObject;
    kplGui3dTavCustomButtonProEvent m_onClickedComponent;
    float m_zHeight = 0;
};
