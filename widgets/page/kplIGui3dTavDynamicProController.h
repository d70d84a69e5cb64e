#pragma once
// The dynamic list row's interface as its owners use it: its base row. The page widgets'
// library implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplGui3dTavRowProController;

class kplIGui3dTavDynamicProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
};
