#pragma once
// kplIGui3dBackgroundController: the classic background (see
// kplGui3dBackgroundController), a plain rectangle with a text nothing fills by default.
// Its owners shape it through its item and its text; it adds no operation of its own.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dBackgroundController : public kplIGui3dBaseController {
public:
    ~kplIGui3dBackgroundController() override = default;
};
