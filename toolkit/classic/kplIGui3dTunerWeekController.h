#pragma once
// The classic week tuner's controller as the toolkit core keeps it (one shared hidden
// instance); the widget's library adds the rest.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTunerWeekController : public kplIGui3dBaseController {
public:
    ~kplIGui3dTunerWeekController() override = default;
};
