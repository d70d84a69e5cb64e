#include "scene/kplTimerWeekCollectionCalendar.h"

namespace kpl {

kplTimerWeekCollectionCalendar::kplTimerWeekCollectionCalendar(const kplTimerWeekCollection& collection) {
    for (int i = 0; i < collection.TimerWeekCount(); ++i) {
        const kplTimerWeek* t = collection.GetTimerWeekByIndex(i);
        if (!collection.IsDefaultTimerWeek(t)) AddTimer(t->tid(), t->name());
    }
}

bool kplTimerWeekCollectionCalendar::BuildDaysFromJsonData(std::string_view strJsonData) {
    // An empty text is no JSON: the days are gone and the failed parse is logged.
    return m_tables.ReadDays(strJsonData);
}

} // namespace kpl
