#pragma once
// The password box's controller as its owners use it: the box covers the app area and
// asks for a password in one masked field; onConfirmPassword is raised when the keyboard
// serving the field reports Done or Cancel and when the user taps the backdrop. The owner
// reads GetValue, compares and closes the box; the box never closes itself.
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dPasswordMessageBoxProController;

using kplGui3dPasswordMessageBoxProEvent = kpl::Delegate<void(kplIGui3dPasswordMessageBoxProController* sender)>;

class kplIGui3dPasswordMessageBoxProController : public virtual kplIGui3dBaseController {
public:
    // The text typed so far (not the characters shown).
    virtual std::string GetValue() const = 0;
    virtual kplGui3dPasswordMessageBoxProEvent& onConfirmPassword() = 0;
};
