#pragma once
// The tables that the week-timer calendars share: timers by identifier in the order
// added, the date keys ("yyyyMMdd") of each timer in the order assigned, and the
// owner of each date. A date belongs to at most one timer at a time.
#include "core/kplJson.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kpl::timerjson {

class CalendarTables {
public:
    using TimerList = std::vector<std::pair<std::uint32_t, std::string>>;

    std::size_t count() const { return m_order.size(); }
    bool HasTimer(std::uint32_t tid) const { return m_names.count(tid) != 0; }
    // The identifier at that position, or nullptr outside the range.
    const std::uint32_t* IdAt(int index) const;

    void AddTimer(std::uint32_t tid, const std::string& name);
    void RemoveAllTimers();
    void RemoveAllDays();
    void SetTimerDay(std::uint32_t tid, std::uint16_t year, std::uint8_t month, std::uint8_t day);

    TimerList GetTimers() const;
    std::vector<std::string> GetTimerDays(std::uint32_t tid) const;
    std::vector<std::string> GetNames() const;
    std::string NameAt(int index) const;

    // Removes every date, then reads them from the text; false (dates removed, error
    // logged) on a failure.
    bool ReadDays(std::string_view strJsonData);
    std::string ToString() const;

private:
    std::unordered_map<std::uint32_t, std::string> m_names;
    std::vector<std::uint32_t> m_order;
    std::map<std::string, std::uint32_t> m_days;
    std::unordered_map<std::uint32_t, std::vector<std::string>> m_daysID;
};

} // namespace kpl::timerjson
