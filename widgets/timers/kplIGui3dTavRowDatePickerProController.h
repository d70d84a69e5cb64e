#pragma once
// The date-picker row's interface as its owners use it: its base row (the row has no
// picture setter). The timer widgets' library implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplGui3dTavRowProController;

class kplIGui3dTavRowDatePickerProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
};
