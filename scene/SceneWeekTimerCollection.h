#pragma once
// kpl::Ruvo::SceneWeekTimerCollection: the week timers that the project offers for a
// group of nodes, by unique name in the order they were added, one of them possibly
// marked as the default timer. Each timed node keeps its own deep copy, bound to its
// parameter with SetParameterID.
#include "scene/SceneWeekTimer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kpl::Ruvo {

class SceneWeekTimerCollection {
public:
    // Empty, no default timer.
    SceneWeekTimerCollection() = default;
    // A deep copy of every timer of `source` under the same names and in the same
    // order. The default timer's name and identifier are not copied; a null source
    // gives an empty collection.
    explicit SceneWeekTimerCollection(const SceneWeekTimerCollection* source);
    explicit SceneWeekTimerCollection(const SceneWeekTimerCollection& source) : SceneWeekTimerCollection(&source) {}
    SceneWeekTimerCollection& operator=(const SceneWeekTimerCollection&) = delete;
    SceneWeekTimerCollection(SceneWeekTimerCollection&&) noexcept = default;
    SceneWeekTimerCollection& operator=(SceneWeekTimerCollection&&) noexcept = default;

    int timerWeekCount() const { return static_cast<int>(m_timers.size()); }

    // A new enabled timer (parameter 0, no events) added last; null when a timer of
    // that name exists. With `bDefault` it becomes the default timer.
    SceneWeekTimer* AddTimerWeek(const std::string& strUniqueName, std::uint32_t timerID, bool bDefault);

    bool IsDefaultTimerWeek(std::string_view strUniqueName) const;
    bool IsDefaultTimerWeek(const SceneWeekTimer* timerWeek) const;
    bool IsDefaultTimerWeek(int index) const;
    std::uint32_t GetDefaultTimerID() const { return m_defaultTimerID; }

    SceneWeekTimer* GetTimerWeekByName(std::string_view name) const;
    SceneWeekTimer* GetTimerWeekByIndex(int index) const;
    // The first timer in order with that identifier.
    SceneWeekTimer* GetTimerWeekByID(std::uint32_t tid) const;
    std::vector<std::uint32_t> GetAllTimersWeekIDs() const;
    std::vector<std::string> GetAllTimersWeekNames() const;

    // Sets the parameter identifier of every timer.
    void SetParameterID(std::uint32_t paramterID);
    void RemoveTimerWeek(std::string_view strUniqueName);
    // Empties the collection; the default timer's name and identifier stay.
    void DeleteAllTimersWeek();

    // {"timers":[...]}: every timer read with SceneWeekTimer::BuildFromJsonData. Any
    // failure (no "timers" array, a timer that does not read, two timers of one name)
    // leaves the collection empty, logs the error and returns false.
    bool BuildFromJsonData(std::string_view strJsonData);
    std::string ToString() const;

private:
    std::vector<std::unique_ptr<SceneWeekTimer>> m_timers; // in the order added
    std::unordered_map<std::string, SceneWeekTimer*> m_byName;
    std::string m_defaultTimer;
    std::uint32_t m_defaultTimerID = 0;
};

} // namespace kpl::Ruvo
