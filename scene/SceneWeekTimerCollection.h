#pragma once
// kpl::Ruvo::SceneWeekTimerCollection: the week timers that the project offers for a
// group of nodes, by unique name in the order they were added, one of them possibly
// marked as the default timer. Each timed node keeps its own deep copy, bound to its
// parameter with SetParameterID.
#include "scene/SceneWeekTimer.h"
#include "scene/WeekTimerCollectionOf.h"

namespace kpl::Ruvo {

class SceneWeekTimerCollection : public WeekTimerCollectionOf<SceneWeekTimer> {
public:
    // Empty, no default timer.
    SceneWeekTimerCollection() = default;
    // A deep copy of every timer of `source` under the same names and in the same
    // order. The default timer's name and identifier are not copied; a null source
    // gives an empty collection.
    explicit SceneWeekTimerCollection(const SceneWeekTimerCollection* source) {
        if (source) CopyTimersOf(*source);
    }
    explicit SceneWeekTimerCollection(const SceneWeekTimerCollection& source) : SceneWeekTimerCollection(&source) {}
    SceneWeekTimerCollection& operator=(const SceneWeekTimerCollection&) = delete;
    SceneWeekTimerCollection(SceneWeekTimerCollection&&) noexcept = default;
    SceneWeekTimerCollection& operator=(SceneWeekTimerCollection&&) noexcept = default;

    int timerWeekCount() const { return Count(); }
};

} // namespace kpl::Ruvo
