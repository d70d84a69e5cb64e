#pragma once
// The safe button: an invisible panel over the app area in front of the page, so that
// the page takes no taps while the app is busy (see kplGui3dTavSafeButtonProController).
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/containers/ESafeButtonMode.h"

class kplIGui3dTavSafeButtonProController;

using kplGui3dTavSafeButtonProControllerEvent = kpl::Delegate<void(kplIGui3dTavSafeButtonProController* sender)>;

class kplIGui3dTavSafeButtonProController : public virtual kplIGui3dBaseController {
public:
    // Setting only stores the mode; the next layout (Update, a screen or size change)
    // follows it.
    virtual ESafeButtonMode mode() const = 0;
    virtual void set_mode(ESafeButtonMode mode) = 0;
    // Raised with the button by a tap in Reload mode.
    virtual kplGui3dTavSafeButtonProControllerEvent& onLogoutCallback() = 0;
    // Stored only; the look does not depend on it.
    virtual bool haveBlur() const = 0;
    virtual void set_haveBlur(bool blur) = 0;
};
