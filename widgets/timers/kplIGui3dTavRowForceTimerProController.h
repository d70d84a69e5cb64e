#pragma once
// One row of the forced-timer panel: a period (start, and with StartEndDate an end) and
// the row copy that shows the value forced in it. The row owns the copy it is given.
#include "platform/DateTime.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/timers/EForceTimerRowStyle.h"

#include <string>

class kplIGui3dTavRowSwitchProController;
class kplIGui3dTavRowSliderProController;
class kplIGui3dTavRowShutterProController;
class kplIGui3dTavRowPulseProController;
class kplIGui3dTavRowSeekerProController;
class kplIGui3dTavRowLockProController;
class kplIGui3dTavRowDropDownProController;

class kplIGui3dTavRowForceTimerProController : public virtual kplIGui3dBaseController {
public:
    virtual platform::DateTime startDateTime() const = 0;
    virtual void set_startDateTime(platform::DateTime value) = 0;
    virtual platform::DateTime endDateTime() const = 0;
    virtual void set_endDateTime(platform::DateTime value) = 0;
    virtual EForceTimerRowStyle uiStyle() const = 0;
    virtual void set_uiStyle(EForceTimerRowStyle style) = 0;
    // Shows `component` inside the row.
    virtual void AddComponent(kplIGui3dTavRowSwitchProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowSliderProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowShutterProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowPulseProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowSeekerProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowLockProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowDropDownProController* component) = 0;
    // The embedded copy's value text: "1"/"0" for an on/off or a lock row, the slider's
    // value as float text, the shutter's GetValue, the seeker's value and the drop-down's
    // selected index as decimal text, "1" for a pulse row; "" without a copy.
    virtual std::string componentValue() const = 0;
};
