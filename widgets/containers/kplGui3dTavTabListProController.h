#pragma once
// kplGui3dTavTabListProController: the tab list. Its body (a panel button that never
// shows a press, fully transparent and untextured) holds a vertical list ("list") of the
// tabs' icon tiles and, while the interface is edited, an "Add" tile last.
//
// The list slides (kplGui3dTavSlidingList, a quarter of a second each): Show from above
// the view until its top edge is at the view's top less the safe-area allowance S; Hide
// up until its top edge is 4 units above the view's top (y = 5 - S); Animate(false) up
// and straight back down, so the owner replaces the tabs at the turn. isHide changes as
// a slide starts. onStartAnimation is raised as a Show starts, as a Hide starts and once
// at the turn of an out-and-in; onEndAnimation as each of them ends. A Hide during the
// way up of an out-and-in keeps the list out of view with isHide true (a later Show
// brings it back).
//
// The layout (Update, a screen change or a size change of the item) sizes the list to
// the body and every item to the body's width, keeping its height; icon tiles show no
// caption while hideText is set. It never moves the list: the factory, the slides and
// the owner place it. Built by onAwake (from its shell, kplGui3dTavTabListPro); main
// thread only.
#include "engine/Handle.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/containers/kplIGui3dTavTabListProController.h"

#include <memory>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplGui3dTavSlidingList;
class kplIGui3dTavIconProController;

class kplGui3dTavTabListProController final : public kplIGui3dTavTabListProController {
public:
    kplGui3dTavTabListProController();
    ~kplGui3dTavTabListProController() override;
    kplGui3dTavTabListProController(const kplGui3dTavTabListProController&) = delete;
    kplGui3dTavTabListProController& operator=(const kplGui3dTavTabListProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Releases the body.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    void AddItem(kplIGui3dBaseController* item) override;
    void RemoveAllItems(bool destroy) override;
    void Animate(bool show) override;
    void Hide() override;
    kplIGui3dListProController* list() const override { return m_list.get(); }
    void set_list(kplIGui3dListProController* list) override { m_list = {list, nullptr}; }
    kplGui3dTavTabListAnimationProEvent& onEndAnimation() override { return m_onEndAnimation; }
    kplGui3dTavTabListAnimationProEvent& onStartAnimation() override { return m_onStartAnimation; }
    kplGui3dTavTabListProEvent& onOptionClickedCallback() override { return m_onOptionClickedCallback; }
    bool isOnAnimation() const override;
    bool isHide() const override;
    bool isEditable() const override { return m_isEditable; }
    void set_isEditable(bool editable) override;
    bool hideText() const override { return m_hideText; }
    void set_hideText(bool hide) override { m_hideText = hide; }

    // Slides down into view; nothing when shown.
    void Show();
    // The number of items, the add tile included.
    int ChildCount() const;
    // The body's own text (empty after creation); setting it does not rebuild the mesh.
    std::string label() const;
    void set_label(const std::string& label);
    // The add tile while there is one.
    kplIGui3dTavIconProController* addButton() const;

private:
    void update_presentation();
    void SetEditMode();

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dListProController> m_list;
    kplControllerRef<kplIGui3dTavIconProController> m_addButton;
    kplGui3dTavTabListAnimationProEvent m_onEndAnimation;
    kplGui3dTavTabListAnimationProEvent m_onStartAnimation;
    kplGui3dTavTabListProEvent m_onOptionClickedCallback;
    bool m_isEditable = false;
    bool m_hideText = false;
    float m_zHeight = 0;
    std::unique_ptr<kplGui3dTavSlidingList> m_slide;
};
