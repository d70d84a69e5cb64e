#pragma once
// The busy indicator's controller as the toolkit core keeps it (one shared hidden
// instance); the widget's library adds the rest.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dLoaderProController : public kplIGui3dBaseController {
public:
    ~kplIGui3dLoaderProController() override = default;
};
