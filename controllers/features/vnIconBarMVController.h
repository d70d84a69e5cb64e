#pragma once
// vnIconBarMVController: what the controllers of the navigation icons share (main bar,
// tab bar, go-to): the icon and its node, no value binding, the edit button shown in
// EditUI only (main and tab bars), the interface editor opened from the icon's
// component event in EditUI.
#include "controllers/features/vnDisplayMVController.h"

class kplIGui3dTavIconProController;

class vnIconBarMVController : public vnDisplayMVController {
public:
    ~vnIconBarMVController() override;
    kplIGui3dTavIconProController* IconGfx() const { return m_icon; }

protected:
    vnIconBarMVController(Variant variant, Node* node, kpl::Ruvo::ITavClientController* tav,
                          kplIGui3dTavIconProController* icon, vnISceneController* sceneController);
    // The icon's bold text from the node, then its component event to the options.
    void follow_icon();
    // The icon hidden and disabled from `node`'s flags.
    void apply_hide_disable(const Node& node);

    void set_timer_mode(bool on) override;
    void on_destroy() override { m_icon = nullptr; }

    kplIGui3dTavIconProController* m_icon = nullptr;
};

// The main-bar and tab-bar icons: timer mode in the editing modes, the edit button in
// EditUI only; Zwave changes nothing.
class vnEditableIconBarMVController : public vnIconBarMVController {
protected:
    using vnIconBarMVController::vnIconBarMVController;
    void after_edit_mode(EEditMode mode) override;
};
