#pragma once
// The newer message box's controller as the toolkit core uses it (the GUI system's
// shared message box). The message-box widget of the panels implements it.
#include "engine/Color.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dMessageBoxProController;

using kplGui3dMessageBoxProControllerEvent = kpl::Delegate<void(kplIGui3dMessageBoxProController* sender)>;

class kplIGui3dMessageBoxProController : public virtual kplIGui3dBaseController {
public:
    virtual void set_message(const std::string& message) = 0;
    // The colour of the area around the box.
    virtual void set_selectionAreaColor(const engine::Color& color) = 0;
    // Sizes the box to its text.
    virtual void FitToText() = 0;
    // Raised when the user taps the area around the box.
    virtual kplGui3dMessageBoxProControllerEvent& onSelectionAreaCallback() = 0;
};
