#pragma once
// The title bar's controller: the header strip of panels, a bar with a bold centred
// title and four square buttons as high as the bar (one at the left end; right, option
// and command from the right edge inward). The buttons start hidden with an empty
// label; the owner shows the ones it needs (their item's isActive), styles them,
// handles their events and calls Update. The title bar of the panels implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dButtonProController;

class kplIGui3dTitleBarProController : public virtual kplIGui3dBaseController {
public:
    virtual std::string label() const = 0;
    // A different text is shown at once; the layout is not redone.
    virtual void set_label(const std::string& label) = 0;
    virtual kplIGui3dButtonProController* buttonLeft() const = 0;
    virtual kplIGui3dButtonProController* buttonRight() const = 0;
    virtual kplIGui3dButtonProController* buttonOption() const = 0;
    virtual kplIGui3dButtonProController* buttonCommand() const = 0;
};
