#pragma once
// One event line of the week-timer panel: time, days, mode, enabled state and the row
// copy that shows the event's value. The line owns the copy it is given.
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>
#include <string>

class kplIGui3dTavRowSwitchProController;
class kplIGui3dTavRowSliderProController;
class kplIGui3dTavRowShutterProController;
class kplIGui3dTavRowPulseProController;
class kplIGui3dTavRowSeekerProController;
class kplIGui3dTavRowLockProController;
class kplIGui3dTavRowDropDownProController;

class kplIGui3dTavEventSummaryProController : public virtual kplIGui3dBaseController {
public:
    // Bit 0 Monday ... bit 6 Sunday.
    virtual std::uint8_t maskDays() const = 0;
    virtual int hours() const = 0;
    virtual int minutes() const = 0;
    virtual bool disable() const = 0;
    virtual std::uint8_t mode() const = 0;
    // The embedded copy's value text ("1"/"0" for an on/off or a lock row, the slider's
    // value as float text, the shutter's GetValue, the seeker's value and the drop-down's
    // selected index as decimal text, "1" for a pulse row); "" without a copy.
    virtual std::string GetValue() const = 0;
    virtual void AddComponent(kplIGui3dTavRowSwitchProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowSliderProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowShutterProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowPulseProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowSeekerProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowLockProController* component) = 0;
    virtual void AddComponent(kplIGui3dTavRowDropDownProController* component) = 0;
};
