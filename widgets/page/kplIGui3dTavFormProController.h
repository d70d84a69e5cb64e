#pragma once
// The form panel: a scrolling list of a form's child rows above a strip of up to three
// buttons (see kplGui3dTavFormProController).
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dTavFormProController;

using kplGui3dTavFormProControllerEvent = kpl::Delegate<void(kplIGui3dTavFormProController* sender)>;

class kplIGui3dTavFormProController : public virtual kplIGui3dBaseController {
public:
    // Raised with the panel when the button of that number is clicked.
    virtual kplGui3dTavFormProControllerEvent& onButton1Clicked() = 0;
    virtual void set_onButton1Clicked(kplGui3dTavFormProControllerEvent e) = 0;
    virtual kplGui3dTavFormProControllerEvent& onButton2Clicked() = 0;
    virtual void set_onButton2Clicked(kplGui3dTavFormProControllerEvent e) = 0;
    virtual kplGui3dTavFormProControllerEvent& onButton3Clicked() = 0;
    virtual void set_onButton3Clicked(kplGui3dTavFormProControllerEvent e) = 0;
    // An empty text hides its button; any other text shows it, fitted to the button.
    // Then the panel is laid out.
    virtual void SetButtons(const std::string& button1Text, const std::string& button2Text,
                            const std::string& button3Text) = 0;
    // Appends the widget to the list (no user data, not inverted) and lays the panel
    // out; none does nothing.
    virtual void addItemToList(kplIGui3dBaseController* item) = 0;
};
