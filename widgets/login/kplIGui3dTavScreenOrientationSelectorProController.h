#pragma once
// kplIGui3dTavScreenOrientationSelectorProController: the panel with which the user
// forces one screen orientation: a phone picture in the middle and four text buttons
// around it. A click on a button raises onChangeRotation with its orientation; the
// selector applies nothing itself. The button of the current choice its owner names
// (currentOrientation) is marked, its caption in the app's current-choice colour.
#include "platform/Delegate.h"
#include "services/vnScreen.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavScreenOrientationSelectorProController;

using kplIGui3dTavScreenOrientationSelectorProEvent =
    kpl::Delegate<void(kplIGui3dTavScreenOrientationSelectorProController* sender, EVnScreenOrientation eOrientation)>;

class kplIGui3dTavScreenOrientationSelectorProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dTavScreenOrientationSelectorProController() override = default;

    // Raised on every click of one of the four buttons, also for the orientation in force.
    virtual kplIGui3dTavScreenOrientationSelectorProEvent& onChangeRotation() = 0;
    virtual void set_onChangeRotation(kplIGui3dTavScreenOrientationSelectorProEvent handlers) = 0;
};
