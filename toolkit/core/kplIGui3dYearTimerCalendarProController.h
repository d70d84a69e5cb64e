#pragma once
// The year timer calendar: a month grid under a title bar, over a carousel of named
// programmes whose current tab is the current programme. A tap on a day gives it to the
// current programme, frees a day of the current programme and moves a day of another
// one; while there is no programme a tap changes nothing. Days are kept by their key
// "yyyyMMdd", a day belongs to at most one programme, and the lists of a programme's
// days come in ascending date order. The toolkit core keeps one shared hidden instance.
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
class kplIGui3dYearTimerCalendarProController;

using kplGui3dYearTimerCalendarProControllerEvent =
    kpl::Delegate<void(kplIGui3dYearTimerCalendarProController* sender)>;

class kplIGui3dYearTimerCalendarProController : public virtual kplIGui3dBaseController {
public:
    ~kplIGui3dYearTimerCalendarProController() override = default;

    virtual kplIGui3dTitleBarProController* titleBar() const = 0;
    // The inner month grid; owners set its min.
    virtual kplIGui3dYearCalendarProController* calendar() const = 0;
    // The title ("CALENDAR" until the owner sets one).
    virtual std::string label() const = 0;
    virtual void set_label(const std::string& label) = 0;
    // The current programme (-1 while there is none); writing is kept within the
    // programmes, and a change raises onTimerCallback and redraws the month.
    virtual int currentTimer() const = 0;
    virtual void set_currentTimer(int index) = 0;
    virtual int timersCount() const = 0;
    // Removes the programmes and frees every day (the grid is not redrawn).
    virtual void RemoveAllTimers() = 0;
    virtual void AddTimer(const std::string& name) = 0;
    // The name of programme `id`; empty outside the programmes.
    virtual std::string GetTimerName(int id) const = 0;
    // The days of programme `id`, as keys and as dates at 00:00, in date order.
    virtual std::vector<std::string> GetTimerDays(int id) const = 0;
    virtual std::vector<platform::DateTime> GetTimerDays2(int id) const = 0;
    // Gives a day to programme `id`, replacing its earlier one; nothing is redrawn.
    virtual void SetTimerDay(int id, std::uint16_t year, std::uint8_t month, std::uint8_t day) = 0;
    virtual void SetTimerDay(int id, const platform::DateTime& date) = 0;
    // Shows the month of `date`.
    virtual void SelectMonthYear(const platform::DateTime& date) = 0;

    virtual kplGui3dYearTimerCalendarProControllerEvent& onBackCallback() = 0;
    virtual kplGui3dYearTimerCalendarProControllerEvent& onOptionsCallback() = 0;
    virtual kplGui3dYearTimerCalendarProControllerEvent& onTimerCallback() = 0;
};
