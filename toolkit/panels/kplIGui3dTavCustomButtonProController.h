#pragma once
// The custom button's controller: a panel button with a picture-only button over its
// face, at its size, for an icon the owner chooses (texture, atlas cell, colour).
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dButtonProController;
class kplIGui3dTavCustomButtonProController;

using kplGui3dTavCustomButtonProEvent = kpl::Delegate<void(kplIGui3dTavCustomButtonProController* sender)>;

class kplIGui3dTavCustomButtonProController : public virtual kplIGui3dBaseController {
public:
    // A callback kept for the owner; the widget raises nothing through it (taps reach
    // owners through the inner button's own click event).
    virtual kplGui3dTavCustomButtonProEvent& onClickedComponent() = 0;
    // The picture over the button; setting it replaces the reference only (the old
    // picture stays in the scene).
    virtual kplIGui3dButtonProController* icon() const = 0;
    virtual void set_icon(kplIGui3dButtonProController* icon) = 0;
    // The inner panel button: owners set its toggle, disable, click and look handlers.
    virtual kplIGui3dButtonProController* button() = 0;
};
