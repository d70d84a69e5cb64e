#pragma once
// kplGui3dTavEditUIProController: the component edit panel (see
// kplIGui3dTavEditUIProController). A composed panel button is the panel's item: the
// full-screen background, whose tap destroys the panel's object at once (no event, no
// save). On it, one editable name field "_componentName" a row high across the full
// width, its bottom edge on the panel's horizontal centre line, showing "Component name"
// until SetText. Done on the keyboard raises onTextChange with the field's text (also
// unchanged or empty); Init, Cancel, Active and TextChange are ignored, as is the Done
// that closes a cancelled edit in the same frame, and the panel stays open.
//
// Background: with effects on, the blurred capture of the screen behind (on the layer the
// capture leaves out) when the GUI system has one, tinted white, the label black; with
// effects off black at 0.8 opacity.
//
// The pop-up slot (the icon picker's) is laid out over the app area just in front of the
// panel and closed without its back event when the panel goes.
//
// Built by onAwake (from its shell, kplGui3dTavEditUIPro); laid out on Update, SetIcons
// and on size and screen changes; main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "widgets/editing/kplIGui3dTavEditUIProController.h"

#include <string>
#include <vector>

namespace engine {
class Component;
}

class kplIGui3dTextProController;
class kplIGui3dTavPopUpProController;

class kplGui3dTavEditUIProController final : public kplIGui3dTavEditUIProController {
public:
    kplGui3dTavEditUIProController();
    ~kplGui3dTavEditUIProController() override;
    kplGui3dTavEditUIProController(const kplGui3dTavEditUIProController&) = delete;
    kplGui3dTavEditUIProController& operator=(const kplGui3dTavEditUIProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Closes the pop-up in the slot, tells onDestroyPanel and releases the base button;
    // harmless twice.
    void onDestroy();

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() + m_zHeight; }
    void Update() override;

    void SetIcons(const std::vector<kpl::Ruvo::SceneGraph::Icon>& icons) override;
    void SetText(const std::string& text) override;
    bool disableRemoveButton() const override { return true; }
    void set_disableRemoveButton(bool) override {}
    kplGui3dTavEditUIIconProEvent& onChangeIcon() override { return m_onChangeIcon; }
    void set_onChangeIcon(kplGui3dTavEditUIIconProEvent listener) override { m_onChangeIcon = std::move(listener); }
    kplGui3dTavEditUITextProEvent& onTextChange() override { return m_onTextChange; }
    void set_onTextChange(kplGui3dTavEditUITextProEvent listener) override { m_onTextChange = std::move(listener); }
    kplGui3dTavEditUIActionProEvent& onDeleteClicked() override { return m_onDeleteClicked; }
    void set_onDeleteClicked(kplGui3dTavEditUIActionProEvent listener) override {
        m_onDeleteClicked = std::move(listener);
    }
    kplGui3dTavEditUIActionProEvent& onDestroyPanel() override { return m_onDestroyPanel; }

    // For the library's own code and tests.
    kplIGui3dTextProController* componentName() const { return m_componentName.get(); }
    std::string componentNameText() const;
    // The pop-up laid out in front of the panel and closed with it (none: empty slot).
    kplIGui3dTavPopUpProController* iconsViewerPopUp() const { return m_iconsViewerPopUp.get(); }
    void set_iconsViewerPopUp(kplControllerRef<kplIGui3dTavPopUpProController> popUp);

private:
    void update_presentation();
    void setBlur();
    void on_keyboard(int action);

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dTextProController> m_componentName;
    kplControllerRef<kplIGui3dTavPopUpProController> m_iconsViewerPopUp;
    float m_zHeight = 0;
    bool m_destroyed = false;
    long m_cancelledFrame = -1;
    kplGui3dTavEditUIIconProEvent m_onChangeIcon;
    kplGui3dTavEditUITextProEvent m_onTextChange;
    kplGui3dTavEditUIActionProEvent m_onDeleteClicked;
    kplGui3dTavEditUIActionProEvent m_onDestroyPanel;
};
