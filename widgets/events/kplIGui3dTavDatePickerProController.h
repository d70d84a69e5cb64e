#pragma once
// The date picker panel as its owners use it: a full-screen month calendar whose day
// click takes that day (at 00:00) as the panel's value and raises onBackCallback at
// once. The panel never closes itself. The date-time pickers' library (widgets/events)
// implements it.
//
// The delegate property returns the delegate itself: `+=` adds a handler; the setter
// replaces what is held.
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavDatePickerProController;

using kplGui3dTavDatePickerProEvent = kpl::Delegate<void(kplIGui3dTavDatePickerProController* sender)>;

class kplIGui3dTavDatePickerProController : public virtual kplIGui3dBaseController {
public:
    // Makes `date` the calendar's only selected day and shows its month; the value stays.
    virtual void SetValue(const platform::DateTime& date) = 0;
    // The day last clicked at 00:00; the panel's construction time before any click.
    virtual platform::DateTime GetValue() const = 0;
    virtual kplGui3dTavDatePickerProEvent& onBackCallback() = 0;
    virtual void set_onBackCallback(const kplGui3dTavDatePickerProEvent& handler) = 0;
};
