#pragma once
// One time window of an access schedule as its owner uses it: a start and an end
// date-time, the week days it applies on (bit 0 Monday ... bit 6 Sunday), a daily-interval
// flag and the owner's identifier. Every getter returns what was last stored; the setters
// raise nothing. The callbacks are raised with the row as sender: the date-time callback
// after a picker's Ok has stored start, end and day mask, the daily-interval callback
// after the toggle has flipped.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>
#include <string>

class IconModel;
class kplIGui3dTavRowSchedulerProController;

using kplGui3dTavRowSchedulerProEvent = kpl::Delegate<void(kplIGui3dTavRowSchedulerProController* sender)>;

class kplIGui3dTavRowSchedulerProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowSchedulerProEvent& onDeleteCallback() = 0;
    virtual kplGui3dTavRowSchedulerProEvent& onOptionButtonCallback() = 0;
    virtual kplGui3dTavRowSchedulerProEvent& onDailyIntervalValueChangeCallback() = 0;
    virtual kplGui3dTavRowSchedulerProEvent& onDateTimeValueChangeCallback() = 0;
    // The setters write the date text at once; no order between start and end is kept
    // here (only the picker's Ok keeps it).
    virtual platform::DateTime startDateTime() const = 0;
    virtual void set_startDateTime(platform::DateTime value) = 0;
    virtual platform::DateTime endDateTime() const = 0;
    virtual void set_endDateTime(platform::DateTime value) = 0;
    // The whole mask is kept; bits 7 and up are not drawn.
    virtual int dayMask() const = 0;
    virtual void set_dayMask(int mask) = 0;
    virtual std::string ID() const = 0;
    virtual void set_ID(const std::string& id) = 0;
    // The option button's picture; none changes nothing.
    virtual void SetOptionIcon(std::shared_ptr<const IconModel> icon) = 0;
    virtual bool isDailyInterval() const = 0;
    virtual void set_isDailyInterval(bool value) = 0;
};
