#pragma once
// The countdown panel's interface as its owners use it: up to three two-digit fields
// (hours, minutes, seconds) and Start and Stop buttons. Start counts down from `time`
// one second per step; Stop ends the count and shows zero; onEndTime is raised once,
// with the panel as the sender, when a running count reaches zero. The timer widgets'
// library implements it.
//
// The delegate property returns the delegate itself: `+=` adds a handler; the setter
// replaces what is held.
#include "platform/Delegate.h"
#include "platform/TimeSpan.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/timers/ECountdownType.h"

class kplIGui3dTavCountdownProController;

using kplGui3dTavRowCountdownProEvent = kpl::Delegate<void(kplIGui3dTavCountdownProController* sender)>;

class kplIGui3dTavCountdownProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dTavRowCountdownProEvent& onEndTime() = 0;
    virtual void set_onEndTime(const kplGui3dTavRowCountdownProEvent& handler) = 0;
    // Shows `time` in the visible fields and, with `start`, counts down from it at once;
    // the stored `time` stays as it is.
    virtual void setTime(platform::TimeSpan time, bool start) = 0;
    // The fields shown; the setter shows or hides them.
    virtual ECountdownType viewMode() const = 0;
    virtual void set_viewMode(ECountdownType mode) = 0;
    // The time a Start counts down from; the setter stores and shows it without starting
    // or stopping a count.
    virtual platform::TimeSpan time() const = 0;
    virtual void set_time(platform::TimeSpan time) = 0;
};
