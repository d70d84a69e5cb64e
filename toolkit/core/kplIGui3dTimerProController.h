#pragma once
// The timer editor's controller as the toolkit core uses it (one shared hidden
// instance, linked to the shared event editor); the widget's library adds the rest.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dEventProController;

class kplIGui3dTimerProController : public kplIGui3dBaseController {
public:
    ~kplIGui3dTimerProController() override = default;

    // The timer editor opens and edits its events in `eventController`.
    virtual void SetEventController(kplIGui3dEventProController* eventController) = 0;
};
