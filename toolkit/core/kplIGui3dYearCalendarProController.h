#pragma once
// The year calendar's controller: a month grid with weeks from Monday to Sunday, the
// month's name and year in a title bar between a previous and a next arrow, the days of
// the shown month as toggle buttons. A tap toggles its date in the selected dates; the
// owner pre-selects and disables dates, bounds the arrows, moves the title bar under the
// grid and may draw every day cell itself. Dates are local platform dates; the sets key
// each date by its "yyyyMMdd" text, so one entry per day, in date order. The toolkit
// core keeps one shared hidden instance; the year calendar of the time controls
// (kplGui3dYearCalendarProController) implements it.
//
// The delegate properties return the delegate itself: `+=` adds a handler, `=` replaces
// what is held.
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplIGui3dButtonProController.h"

#include <vector>

class kplIGui3dTitleBarProController;
class kplIGui3dYearCalendarProController;

using kplGui3dYearCalendarProControllerEvent = kpl::Delegate<void(kplIGui3dYearCalendarProController* sender)>;
using kplGui3dYearCalendarProControllerDaySelectedEvent =
    kpl::Delegate<void(kplIGui3dYearCalendarProController* sender, kplIGui3dButtonProController* button)>;
// The look of a day cell asked for while a handler is set: whether it is today's cell,
// the cell's day at 00:00, the cell and the look it asks for.
using kplGui3dYearCalendarProControllerGfxEvent =
    kpl::Delegate<void(kplIGui3dYearCalendarProController* sender, bool isTodayDay, platform::DateTime date,
                       kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState eState)>;

class kplIGui3dYearCalendarProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dYearCalendarProController() override = default;

    // The title bar, for owners that restyle it.
    virtual kplIGui3dTitleBarProController* titleBar() const = 0;
    // The title bar under the grid instead of above it, from the next layout.
    virtual bool bottomTitleBar() const = 0;
    virtual void set_bottomTitleBar(bool bottomTitleBar) = 0;
    // The lowest and highest dates the arrows reach: the previous arrow moves while the
    // shown month's first day is later than min, the next arrow while it is earlier than
    // max; neither goes before January of year 1 or past December of year 9999. They
    // disable no day.
    virtual platform::DateTime min() const = 0;
    virtual void set_min(const platform::DateTime& min) = 0;
    virtual platform::DateTime max() const = 0;
    virtual void set_max(const platform::DateTime& max) = 0;
    // The first day of the shown month, 00:00.
    virtual platform::DateTime currentMonthYear() const = 0;
    // The day last tapped, 00:00, whether the tap selected or deselected it; today until
    // the first tap.
    virtual platform::DateTime selectedDate() const = 0;
    // Shows the month of `date` unless `date` is exactly currentMonthYear (min and max
    // do not apply), and raises onChangeMonthCallback.
    virtual void SelectMonthYear(const platform::DateTime& date) = 0;
    // Replace the selected (disabled) dates, the first of several dates of one day
    // winning, and draw the month again.
    virtual void SelectDays(const std::vector<platform::DateTime>& days) = 0;
    virtual void DisableDays(const std::vector<platform::DateTime>& days) = 0;
    // The selected dates in ascending order, as they were given (a tap stores 00:00).
    virtual std::vector<platform::DateTime> GetSelectedDays() const = 0;
    // Draws the shown month again.
    virtual void Draw() = 0;

    // After every tap of the previous or next arrow, also when a limit kept the month.
    virtual kplGui3dYearCalendarProControllerEvent& onPreviousCallback() = 0;
    virtual kplGui3dYearCalendarProControllerEvent& onNextCallback() = 0;
    // After the shown month was set.
    virtual kplGui3dYearCalendarProControllerEvent& onChangeMonthCallback() = 0;
    // After a day's tap set selectedDate and toggled the day in the selected dates.
    virtual kplGui3dYearCalendarProControllerDaySelectedEvent& onDaySelectedCallback() = 0;
    // While it holds a handler, the handler draws the day cells and the calendar
    // changes no cell's look; after a tap it is raised once more for the tapped cell.
    virtual kplGui3dYearCalendarProControllerGfxEvent& onGfxStateCallback() = 0;
};
