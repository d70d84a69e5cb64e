#pragma once
// The chronothermostat row's interface as its owners use it: its base row and the
// picture of its switch button. The value rows' library implements it.
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <optional>

class kplGui3dTavRowProController;

class kplIGui3dTavRowChronothermostatProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    // Keeps the record as the switch button's picture: its selected look while the row's
    // switch state is on, else its normal look (none: the row's own picture).
    virtual void SetIcon(std::optional<IconModel> icon) = 0;
};
