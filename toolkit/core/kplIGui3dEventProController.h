#pragma once
// The event editor's controller as the toolkit core keeps it (one shared hidden
// instance); the widget's library adds the rest.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dEventProController : public kplIGui3dBaseController {
public:
    ~kplIGui3dEventProController() override = default;
};
