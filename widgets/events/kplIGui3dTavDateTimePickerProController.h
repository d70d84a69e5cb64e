#pragma once
// The date-time picker as its owners use it: a full-screen panel with a date tab and a
// time tab across the top, a month calendar or a time picker in the middle and Ok and
// Cancel across the bottom. The owner chooses the mode, gives a value and optional
// bounds, subscribes to Ok and Cancel, reads the result on Ok and destroys the picker's
// scene object to close it: the picker never closes itself. The date-time pickers'
// library (widgets/events) implements it.
//
// The delegate properties return the delegate itself: `+=` adds a handler; the setter
// replaces what is held.
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "platform/TimeSpan.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "widgets/events/EDateTimePickerMode.h"

#include <optional>

class kplIGui3dTavDateTimePickerProController;

using kplGui3dTavDateTimePickerProEvent = kpl::Delegate<void(kplIGui3dTavDateTimePickerProController* sender)>;

class kplIGui3dTavDateTimePickerProController : public virtual kplIGui3dBaseController {
public:
    // Makes `date` the only selected day, shows its month and its hours and minutes; with
    // `isMinValue` the date also becomes the calendar's minimum.
    virtual void SetValue(const platform::DateTime& date, bool isMinValue) = 0;
    // Shows a duration: minutes and seconds with `inMinutes`, else hours and minutes; a
    // first field over the time picker's limit shows the limit.
    virtual void SetValue(platform::TimeSpan offset, bool inMinutes) = 0;
    // Sets either bound or both; days before the minimum's day in its month are disabled.
    // Does nothing before the picker is built.
    virtual void SetCalendarMinMaxDate(std::optional<platform::DateTime> minDate,
                                       std::optional<platform::DateTime> maxDate) = 0;
    virtual kplGui3dTavDateTimePickerProEvent& onCancelCallback() = 0;
    virtual void set_onCancelCallback(const kplGui3dTavDateTimePickerProEvent& handler) = 0;
    virtual kplGui3dTavDateTimePickerProEvent& onOkCallback() = 0;
    virtual void set_onOkCallback(const kplGui3dTavDateTimePickerProEvent& handler) = 0;
    // The first selected day (1 January of year 1 when none) with the time picker's hours
    // and minutes and 0 seconds; the earliest date-time in OnlyTimeOffset mode.
    virtual platform::DateTime GetCurrentDateTime() const = 0;
    // The duration shown (minutes and seconds with `inMinutes`, else hours and minutes) in
    // OnlyTimeOffset mode; the most negative duration in the other modes.
    virtual platform::TimeSpan GetCurrentOffset(bool inMinutes) const = 0;
    // The week-days selector under the time.
    virtual bool isDaysSelectorEnabled() const = 0;
    virtual void set_isDaysSelectorEnabled(bool enabled) = 0;
    virtual void SetMode(EDateTimePickerMode mode) = 0;
    // The days selector's mask (bit 0 Monday ... bit 6 Sunday); it follows the user's
    // changes and is kept as given while the selector is hidden.
    virtual int daysMask() const = 0;
    virtual void set_daysMask(int mask) = 0;
};
