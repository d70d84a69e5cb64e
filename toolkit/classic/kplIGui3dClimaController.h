#pragma once
// kplIGui3dClimaController: the classic climate panel (see kplGui3dClimaController): a
// temperature label and read-out. The other climate controls it names are not built
// by the panel: their accessors give none.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dButtonController;
class kplIGui3dButtonsBoxController;
class kplIGui3dTunerController;
class kplIGui3dTunerWeekController;

class kplIGui3dClimaController : public kplIGui3dBaseController {
public:
    ~kplIGui3dClimaController() override = default;

    virtual kplIGui3dButtonController* temperature() const = 0;
    virtual kplIGui3dButtonController* humidity() const = 0;
    virtual kplIGui3dTunerController* setPoint() const = 0;
    virtual kplIGui3dTunerController* speedPoint() const = 0;
    virtual kplIGui3dButtonController* setPointWeekButton() const = 0;
    virtual kplIGui3dTunerWeekController* setPointWeek() const = 0;
    virtual kplIGui3dButtonsBoxController* season() const = 0;
    virtual kplIGui3dButtonsBoxController* fanSpeed() const = 0;
    virtual kplIGui3dButtonsBoxController* mode() const = 0;
    virtual kplIGui3dButtonController* workStatus() const = 0;
};
