#pragma once
// The power-meter row's interface: a base row with the present power and the energy as
// texts, two chart buttons and, as an icon tile, a 50-segment three-quarter ring gauge of
// the present power against maxValue. The row shows what it is given: it neither formats
// nor interprets values. A chart button's click is raised outside timer mode only; a tap
// on the gauge raises onClickComponentCallback in timer mode only. The value-entry
// widgets' library implements it.
#include "platform/Delegate.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/rows/kplGui3dTavRowChildComponentProEvent.h"

#include <string>

class kplGui3dTavRowProController;

using kplGui3dTavPowerMeterProEvent = kpl::Delegate<void()>;

class kplIGui3dTavPowerMeterProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowProController* baseItemRow() = 0;
    virtual kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() = 0;
    virtual bool isArrowSubMenuVisible() const = 0;
    virtual void set_isArrowSubMenuVisible(bool value) = 0;
    // Only switches which taps are reported.
    virtual bool isTimerMode() const = 0;
    virtual void set_isTimerMode(bool value) = 0;
    // A change lays the row out again.
    virtual bool IsDisable() const = 0;
    virtual void set_IsDisable(bool value) = 0;
    virtual bool IsHide() const = 0;
    virtual void set_IsHide(bool value) = 0;
    // The gauge's full scale (0: any positive value lights every segment); the gauge is
    // redrawn at the next different value.
    virtual float maxValue() const = 0;
    virtual void set_maxValue(float value) = 0;
    // The energy chart button's icon, then the power chart button's.
    virtual void setIcons(const IconModel& energyIcon, const IconModel& powerIcon) = 0;
    virtual void setEnergyValue(const std::string& text) = 0;
    virtual void setPowerValue(const std::string& text) = 0;
    // Shows or hides each chart button, then lays the row out.
    virtual void setChartButtons(bool isPowerButtonVisible, bool isEnergyButtonVisible) = 0;
    // The gauge's value; the same value again draws nothing.
    virtual void setPowerValue(float value) = 0;
    virtual kplGui3dTavPowerMeterProEvent& onPowerChartClick() = 0;
    virtual kplGui3dTavPowerMeterProEvent& onEnergyChartClick() = 0;
};
