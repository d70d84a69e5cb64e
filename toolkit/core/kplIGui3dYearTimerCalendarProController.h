#pragma once
// The year timer calendar: which of a set of named timers (programmes) runs on which day.
// A title bar with a back arrow over a month grid and a carousel of the timers, whose
// current tab is the current timer. A tap on a day gives it to the current timer, frees a
// day of the current timer and moves a day of another timer; while there is no timer a
// tap changes nothing. Days are kept by their key "yyyyMMdd", a day belongs to at most
// one timer, and the lists of a timer's days come in ascending date order. The widget
// never closes itself. The toolkit core keeps one shared hidden instance.
//
// kplIGui3dYearTimerCalendarProControllerOf<Self> is the interface with the sender of its
// events typed as Self: the toolkit's calendar is kplIGui3dYearTimerCalendarProController,
// the app's kplIGui3dTavYearTimerCalendarProController (widgets/timers).
//
// The delegate properties return the delegate itself: `=` replaces the handler, `+=`
// adds one.
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <cstdint>
#include <string>
#include <vector>

class kplIGui3dTitleBarProController;
class kplIGui3dYearCalendarProController;

template <class Self>
class kplIGui3dYearTimerCalendarProControllerOf : public virtual kplIGui3dBaseController {
public:
    using Event = kpl::Delegate<void(Self* sender)>;

    ~kplIGui3dYearTimerCalendarProControllerOf() override = default;

    virtual kplIGui3dTitleBarProController* titleBar() const = 0;
    // The month grid; the owner sets its min through it.
    virtual kplIGui3dYearCalendarProController* calendar() const = 0;
    // The title ("CALENDAR" until the owner sets one).
    virtual std::string label() const = 0;
    virtual void set_label(const std::string& label) = 0;
    // The current timer (-1 while there is none); writing is kept within the timers, and
    // a change raises onTimerCallback and redraws the month.
    virtual int currentTimer() const = 0;
    virtual void set_currentTimer(int index) = 0;
    virtual int timersCount() const = 0;
    // Removes the timers and frees every day (the grid is not redrawn).
    virtual void RemoveAllTimers() = 0;
    // Adds a timer; its id is the number of timers before it.
    virtual void AddTimer(const std::string& name) = 0;
    // The name of timer `id`; empty outside the timers.
    virtual std::string GetTimerName(int id) const = 0;
    // The days of timer `id`, as keys and as dates at 00:00, in date order.
    virtual std::vector<std::string> GetTimerDays(int id) const = 0;
    virtual std::vector<platform::DateTime> GetTimerDays2(int id) const = 0;
    // Gives a day to timer `id` (a day already given moves); never frees one; nothing is
    // redrawn.
    virtual void SetTimerDay(int id, std::uint16_t year, std::uint8_t month, std::uint8_t day) = 0;
    virtual void SetTimerDay(int id, const platform::DateTime& date) = 0;
    // Shows the month of `date`.
    virtual void SelectMonthYear(const platform::DateTime& date) = 0;

    // The back arrow was tapped.
    virtual Event& onBackCallback() = 0;
    // Held for the owner; nothing in the widget raises it.
    virtual Event& onOptionsCallback() = 0;
    // The current timer changed, raised before the month is redrawn.
    virtual Event& onTimerCallback() = 0;
};

class kplIGui3dYearTimerCalendarProController
    : public kplIGui3dYearTimerCalendarProControllerOf<kplIGui3dYearTimerCalendarProController> {};

using kplGui3dYearTimerCalendarProControllerEvent = kplIGui3dYearTimerCalendarProController::Event;
