#pragma once
// The events of a week timer, kept under their key (time and days mask) in key order,
// several events under one key. Both generations of week timers keep their events in
// one of these; they differ only in what an event holds and how it is written.
#include "core/kplJson.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kpl {

// `Event` has `Key()`, `daysMask()` and `ToString()` (its JSON object).
template <class Event>
class WeekTimerEvents {
public:
    using EventPtr = std::shared_ptr<const Event>;
    using EventList = std::vector<EventPtr>;

    WeekTimerEvents() = default;
    // A deep copy: a new copy of every event.
    WeekTimerEvents(const WeekTimerEvents& source) {
        for (const auto& [key, list] : source.m_events) {
            EventList copy;
            copy.reserve(list.size());
            for (const auto& e : list) copy.push_back(std::make_shared<const Event>(*e));
            m_events.emplace(key, std::move(copy));
        }
    }
    WeekTimerEvents& operator=(const WeekTimerEvents& source) {
        if (this != &source) *this = WeekTimerEvents(source);
        return *this;
    }
    WeekTimerEvents(WeekTimerEvents&&) noexcept = default;
    WeekTimerEvents& operator=(WeekTimerEvents&&) noexcept = default;

    // The number of keys, not of events.
    int KeysCount() const { return static_cast<int>(m_events.size()); }

    EventPtr Add(EventPtr e) {
        m_events[e->Key()].push_back(e);
        return e;
    }
    EventList Get(const std::string& key) const {
        auto it = m_events.find(key);
        return it == m_events.end() ? EventList{} : it->second;
    }
    // Removes the key with all its events.
    void EraseKey(const std::string& key) { m_events.erase(key); }
    // Removes that event object from its key's list; with `dropEmptyKey` a key left
    // without events goes too.
    void Remove(const EventPtr& e, bool dropEmptyKey) {
        if (!e) return;
        auto it = m_events.find(e->Key());
        if (it == m_events.end()) return;
        auto& list = it->second;
        auto pos = std::find(list.begin(), list.end(), e);
        if (pos == list.end()) return;
        list.erase(pos);
        if (dropEmptyKey && list.empty()) m_events.erase(it);
    }
    void Clear() { m_events.clear(); }

    // Every event whose days mask has all the bits of `daysMask`, in key order and list
    // order within a key; 0 gives every event.
    EventList ByDaysMask(std::uint8_t daysMask) const {
        EventList out;
        for (const auto& [key, list] : m_events)
            for (const auto& e : list)
                if ((daysMask & ~e->daysMask() & 0xFF) == 0) out.push_back(e);
        return out;
    }

    // Every event's JSON object, in key order, as elements of the array being written.
    void WriteTo(JsonWriter& w) const {
        for (const auto& [key, list] : m_events)
            for (const auto& e : list) w.Raw(e->ToString());
    }

private:
    std::map<std::string, EventList> m_events;
};

} // namespace kpl
