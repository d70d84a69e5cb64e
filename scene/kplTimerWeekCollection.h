#pragma once
// kpl::kplTimerWeekCollection: the older floor-plan client's week timers
// (kpl::kplTimerWeek), by unique name in the order they were added, one of them
// possibly marked as the default timer. Reading ignores a "mode" of an event.
#include "scene/WeekTimerCollectionOf.h"
#include "scene/kplTimerWeek.h"

namespace kpl {

class kplTimerWeekCollection : public WeekTimerCollectionOf<kplTimerWeek> {
public:
    // Empty, no default timer.
    kplTimerWeekCollection() = default;
    // A deep copy of every timer of `source` under the same names and in the same
    // order. The default timer's name and identifier are not copied.
    explicit kplTimerWeekCollection(const kplTimerWeekCollection& source) { CopyTimersOf(source); }
    kplTimerWeekCollection& operator=(const kplTimerWeekCollection&) = delete;
    kplTimerWeekCollection(kplTimerWeekCollection&&) noexcept = default;
    kplTimerWeekCollection& operator=(kplTimerWeekCollection&&) noexcept = default;

    int TimerWeekCount() const { return Count(); }
};

} // namespace kpl
