#pragma once
// The time-interval picker as its owner uses it: a full-screen panel on which an interval
// is set unit by unit (years, months, days, hours, minutes, seconds) on the numeric pad,
// reset, and confirmed with Ok or dropped with Cancel. The picker raises nothing on its
// own and never closes itself: the owner reads Value on Ok and destroys the picker's
// scene object.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/Delegate.h"
#include "services/TimeIntervalModel.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavTimeIntervalPickerProController;

using kplGui3dTavTimeIntervalPickerProEvent = kpl::Delegate<void(kplIGui3dTavTimeIntervalPickerProController* sender)>;

class kplIGui3dTavTimeIntervalPickerProController : public virtual kplIGui3dBaseController {
public:
    // A new model with the six numbers shown.
    virtual TimeIntervalModel Value() const = 0;
    // Takes the six numbers as they are (no limits) and shows each with at least two
    // digits; raises nothing.
    virtual void set_Value(const TimeIntervalModel& value) = 0;
    virtual kplGui3dTavTimeIntervalPickerProEvent& onCancelCallback() = 0;
    virtual kplGui3dTavTimeIntervalPickerProEvent& onOkCallback() = 0;
};
