#pragma once
// The widget-dimmer row's interface (a switch and a slider in one row) as its owners use
// it: its base row. The value rows' library implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplGui3dTavRowProController;

class kplIGui3dTavRowWidgetDimmerProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
};
