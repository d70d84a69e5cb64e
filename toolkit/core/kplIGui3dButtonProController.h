#pragma once
// The newer push button's controller as the toolkit core uses it (the GUI system's
// full-screen click regions). The button widget of the panels implements it; it grows
// with the widget.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>

class kplIGui3dButtonProController;

// kplGui3dButtonProController::EGfxState, the button's pressed look; the button
// widget gives it its values.
enum class kplGui3dButtonProControllerEGfxState : std::int32_t;

using kplGui3dButtonProEvent = kpl::Delegate<void(kplIGui3dButtonProController* sender)>;
using kplGui3dButtonProGfxEvent =
    kpl::Delegate<void(kplIGui3dButtonProController* sender, kplGui3dButtonProControllerEGfxState eState)>;

class kplIGui3dButtonProController : public virtual kplIGui3dBaseController {
public:
    // Raised with the button when it is clicked; setting it replaces the handler.
    virtual kplGui3dButtonProEvent& onClickedCallback() = 0;
    // Raised when the pressed look changes.
    virtual kplGui3dButtonProGfxEvent& onGfxStateCallback() = 0;
};
