#include "scene/SceneWeekTimerCollectionCalendar.h"

#include "scene/TimerJson.h"

namespace kpl::Ruvo {

SceneWeekTimerCollectionCalendar::SceneWeekTimerCollectionCalendar(const SceneWeekTimerCollection& collectionTimers) {
    for (int i = 0; i < collectionTimers.timerWeekCount(); ++i) {
        const SceneWeekTimer* t = collectionTimers.GetTimerWeekByIndex(i);
        if (!collectionTimers.IsDefaultTimerWeek(t)) AddTimer(t->tid(), t->name());
    }
}

void SceneWeekTimerCollectionCalendar::AddTimer(std::uint32_t tid, const std::string& name) {
    m_tables.AddTimer(tid, name);
}

void SceneWeekTimerCollectionCalendar::RemoveAllTimers() { m_tables.RemoveAllTimers(); }

void SceneWeekTimerCollectionCalendar::RemoveAllDays() { m_tables.RemoveAllDays(); }

void SceneWeekTimerCollectionCalendar::SetTimerDay(std::uint32_t tid, std::uint16_t year, std::uint8_t month,
                                                   std::uint8_t day) {
    m_tables.SetTimerDay(tid, year, month, day);
}

void SceneWeekTimerCollectionCalendar::SetTimerDayByIndex(int index, std::chrono::year_month_day date) {
    const std::uint32_t* tid = m_tables.IdAt(index);
    if (!tid || !date.ok()) return;
    int year = static_cast<int>(date.year());
    if (year < 0 || year > 65535) return;
    m_tables.SetTimerDay(*tid, static_cast<std::uint16_t>(year), static_cast<std::uint8_t>(unsigned(date.month())),
                         static_cast<std::uint8_t>(unsigned(date.day())));
}

SceneWeekTimerCollectionCalendar::TimerList SceneWeekTimerCollectionCalendar::GetTimers() const {
    return m_tables.GetTimers();
}

std::vector<std::string> SceneWeekTimerCollectionCalendar::GetTimerDays(std::uint32_t tid) const {
    return m_tables.GetTimerDays(tid);
}

std::vector<std::chrono::year_month_day> SceneWeekTimerCollectionCalendar::GetTimerDaysByIndex(int index) const {
    std::vector<std::chrono::year_month_day> out;
    const std::uint32_t* tid = m_tables.IdAt(index);
    if (!tid) return out;
    for (const auto& key : m_tables.GetTimerDays(*tid)) {
        try {
            auto parts = timerjson::ParseDateKey(key);
            std::chrono::year_month_day d{std::chrono::year(parts.year), std::chrono::month(parts.month),
                                          std::chrono::day(parts.day)};
            if (d.ok()) out.push_back(d);
        } catch (const std::exception&) {
            // a key that is no date is skipped
        }
    }
    return out;
}

std::vector<std::string> SceneWeekTimerCollectionCalendar::GetAllWeekTimersNames() const { return m_tables.GetNames(); }

std::string SceneWeekTimerCollectionCalendar::GetWeekTimerNameByIndex(int index) const {
    return m_tables.NameAt(index);
}

bool SceneWeekTimerCollectionCalendar::BuildDaysFromJsonData(std::string_view strJsonData) {
    if (strJsonData.empty()) return true;
    return m_tables.ReadDays(strJsonData);
}

std::string SceneWeekTimerCollectionCalendar::ToString() const { return m_tables.ToString(); }

} // namespace kpl::Ruvo
