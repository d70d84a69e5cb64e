#pragma once
// kpl::Ruvo::SceneWeekTimerCollectionCalendar: assigns calendar dates to the timers
// of a collection other than its default timer. It is the model of the week-timer
// calendar node, whose server value is this model's JSON text.
//
// Dates are kept as keys "yyyyMMdd". A date belongs to at most one timer: assigning
// it to another timer moves it out of the earlier timer's list.
#include "scene/SceneWeekTimerCollection.h"
#include "scene/WeekTimerCalendarTables.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kpl::Ruvo {

class SceneWeekTimerCollectionCalendar {
public:
    // (identifier, name) in the order the timers were added.
    using TimerList = std::vector<std::pair<std::uint32_t, std::string>>;

    SceneWeekTimerCollectionCalendar() = default;
    // Every timer of the collection that is not its default timer, in its order.
    explicit SceneWeekTimerCollectionCalendar(const SceneWeekTimerCollection& collectionTimers);
    SceneWeekTimerCollectionCalendar(const SceneWeekTimerCollectionCalendar&) = default;
    SceneWeekTimerCollectionCalendar& operator=(const SceneWeekTimerCollectionCalendar&) = default;
    SceneWeekTimerCollectionCalendar(SceneWeekTimerCollectionCalendar&&) noexcept = default;
    SceneWeekTimerCollectionCalendar& operator=(SceneWeekTimerCollectionCalendar&&) noexcept = default;

    int timerWeekCount() const { return static_cast<int>(m_tables.count()); }

    // A known identifier only takes the new name; a new one is added last with no dates.
    void AddTimer(std::uint32_t tid, const std::string& name);
    void RemoveAllTimers();
    // Removes every date; the timers stay.
    void RemoveAllDays();

    // Assigns the date to the timer (ignored for an unknown identifier).
    void SetTimerDay(std::uint32_t tid, std::uint16_t year, std::uint8_t month, std::uint8_t day);
    // The same for the timer at that position (ignored outside the range or for an
    // invalid date).
    void SetTimerDayByIndex(int index, std::chrono::year_month_day date);

    TimerList GetTimers() const;
    // The timer's date keys in the order they were assigned.
    std::vector<std::string> GetTimerDays(std::uint32_t tid) const;
    // The timer's dates; keys that are no real date are skipped.
    std::vector<std::chrono::year_month_day> GetTimerDaysByIndex(int index) const;
    std::vector<std::string> GetAllWeekTimersNames() const;
    // The empty text outside the range.
    std::string GetWeekTimerNameByIndex(int index) const;

    // {"timers":[{"tid":"7","days":[20210305,...]},...]}; dates may be numbers or
    // strings. An empty text changes nothing (returns true). Otherwise every date is
    // removed first; a failure leaves the calendar without dates, logs the error and
    // returns false.
    bool BuildDaysFromJsonData(std::string_view strJsonData);
    std::string ToString() const;

private:
    // Timers by identifier with their positions, date keys by timer and the owner
    // of each date.
    timerjson::CalendarTables m_tables;
};

} // namespace kpl::Ruvo
