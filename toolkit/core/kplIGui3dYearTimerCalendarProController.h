#pragma once
// The year calendar of timers' controller as the toolkit core keeps it (one shared
// hidden instance); the widget's library adds the rest.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dYearTimerCalendarProController : public kplIGui3dBaseController {
public:
    ~kplIGui3dYearTimerCalendarProController() override = default;
};
