#pragma once
// The classic button's controller as the toolkit core uses it: a base controller
// whose text mesh is the caption. The button library adds the rest.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dButtonController : public kplIGui3dBaseController {
public:
    ~kplIGui3dButtonController() override = default;
};
