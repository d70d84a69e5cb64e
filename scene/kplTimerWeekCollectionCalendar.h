#pragma once
// kpl::kplTimerWeekCollectionCalendar: the older floor-plan client's calendar, which
// assigns dates ("yyyyMMdd") to the timers of a kplTimerWeekCollection other than its
// default timer. It has no operations by position. A date belongs to at most one
// timer: assigning it to another timer moves it out of the earlier timer's list.
#include "scene/WeekTimerCalendarTables.h"
#include "scene/kplTimerWeekCollection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kpl {

class kplTimerWeekCollectionCalendar {
public:
    using TimerList = std::vector<std::pair<std::uint32_t, std::string>>;

    kplTimerWeekCollectionCalendar() = default;
    explicit kplTimerWeekCollectionCalendar(const kplTimerWeekCollection& collection);
    kplTimerWeekCollectionCalendar(const kplTimerWeekCollectionCalendar&) = default;
    kplTimerWeekCollectionCalendar& operator=(const kplTimerWeekCollectionCalendar&) = default;
    kplTimerWeekCollectionCalendar(kplTimerWeekCollectionCalendar&&) noexcept = default;
    kplTimerWeekCollectionCalendar& operator=(kplTimerWeekCollectionCalendar&&) noexcept = default;

    int TimerWeekCount() const { return static_cast<int>(m_tables.count()); }

    void AddTimer(std::uint32_t tid, const std::string& name) { m_tables.AddTimer(tid, name); }
    void RemoveAllTimers() { m_tables.RemoveAllTimers(); }
    void RemoveAllDays() { m_tables.RemoveAllDays(); }
    void SetTimerDay(std::uint32_t tid, std::uint16_t year, std::uint8_t month, std::uint8_t day) {
        m_tables.SetTimerDay(tid, year, month, day);
    }

    TimerList GetTimers() const { return m_tables.GetTimers(); }
    std::vector<std::string> GetTimerDays(std::uint32_t tid) const { return m_tables.GetTimerDays(tid); }
    std::vector<std::string> GetAllTimersWeekNames() const { return m_tables.GetNames(); }

    // Always removes every date first, so an empty text leaves no dates; then reads
    // {"timers":[{"tid":"7","days":[20210305,...]},...]}. False (no dates, error
    // logged) on a failure.
    bool BuildDaysFromJsonData(std::string_view strJsonData);
    std::string ToString() const { return m_tables.ToString(); }

private:
    timerjson::CalendarTables m_tables;
};

} // namespace kpl
