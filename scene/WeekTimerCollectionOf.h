#pragma once
// The collection behaviour shared by the two generations of week timers
// (kpl::Ruvo::SceneWeekTimer and the older kpl::kplTimerWeek): timers by unique name
// in the order they were added, one of them possibly marked as the default timer,
// read from and written as {"timers":[...]}.
#include "core/Console.h"
#include "core/kplException.h"
#include "core/kplJson.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kpl {

template <class Timer>
class WeekTimerCollectionOf {
public:
    WeekTimerCollectionOf() = default;
    WeekTimerCollectionOf& operator=(const WeekTimerCollectionOf&) = delete;
    WeekTimerCollectionOf(WeekTimerCollectionOf&&) noexcept = default;
    WeekTimerCollectionOf& operator=(WeekTimerCollectionOf&&) noexcept = default;

    // A new enabled timer (parameter 0, no events) added last; null when a timer of
    // that name exists. With `bDefault` it becomes the default timer.
    Timer* AddTimerWeek(const std::string& strUniqueName, std::uint32_t timerID, bool bDefault) {
        if (m_byName.count(strUniqueName)) return nullptr;
        auto timer = std::make_unique<Timer>(strUniqueName, timerID, true);
        Timer* raw = timer.get();
        m_byName.emplace(strUniqueName, raw);
        m_timers.push_back(std::move(timer));
        if (bDefault) {
            m_defaultTimer = strUniqueName;
            m_defaultTimerID = timerID;
        }
        return raw;
    }

    bool IsDefaultTimerWeek(std::string_view strUniqueName) const { return strUniqueName == m_defaultTimer; }
    bool IsDefaultTimerWeek(const Timer* timerWeek) const { return timerWeek && timerWeek->name() == m_defaultTimer; }
    bool IsDefaultTimerWeek(int index) const { return IsDefaultTimerWeek(GetTimerWeekByIndex(index)); }
    std::uint32_t GetDefaultTimerID() const { return m_defaultTimerID; }

    Timer* GetTimerWeekByName(std::string_view name) const {
        auto it = m_byName.find(std::string(name));
        return it == m_byName.end() ? nullptr : it->second;
    }
    Timer* GetTimerWeekByIndex(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= m_timers.size()) return nullptr;
        return m_timers[static_cast<std::size_t>(index)].get();
    }
    // The first timer in order with that identifier.
    Timer* GetTimerWeekByID(std::uint32_t tid) const {
        for (const auto& t : m_timers)
            if (t->tid() == tid) return t.get();
        return nullptr;
    }
    std::vector<std::uint32_t> GetAllTimersWeekIDs() const {
        std::vector<std::uint32_t> out;
        out.reserve(m_timers.size());
        for (const auto& t : m_timers) out.push_back(t->tid());
        return out;
    }
    std::vector<std::string> GetAllTimersWeekNames() const {
        std::vector<std::string> out;
        out.reserve(m_timers.size());
        for (const auto& t : m_timers) out.push_back(t->name());
        return out;
    }

    // Sets the parameter identifier of every timer.
    void SetParameterID(std::uint32_t paramterID) {
        for (auto& t : m_timers) t->set_pid(paramterID);
    }
    void RemoveTimerWeek(std::string_view strUniqueName) {
        auto it = m_byName.find(std::string(strUniqueName));
        if (it == m_byName.end()) return;
        Timer* raw = it->second;
        m_byName.erase(it);
        m_timers.erase(std::find_if(m_timers.begin(), m_timers.end(), [raw](const auto& t) { return t.get() == raw; }));
    }
    // Empties the collection; the default timer's name and identifier stay.
    void DeleteAllTimersWeek() {
        m_byName.clear();
        m_timers.clear();
    }

    // {"timers":[...]}: every timer read with the timer's BuildFromJsonData. Any
    // failure (no "timers" array, a timer that does not read, two timers of one name)
    // leaves the collection empty, logs the error and returns false.
    bool BuildFromJsonData(std::string_view strJsonData) {
        DeleteAllTimersWeek();
        JsonObjectPtr root = kplJson::Parse(strJsonData);
        if (!root) return false;
        try {
            const JsonValue* timers = root->find("timers");
            JsonArrayPtr list = timers ? timers->asArray() : nullptr;
            if (!list) throw kplException(EError::Failed, "Invalid timers variable");
            std::size_t index = 0;
            for (const auto& item : *list) {
                auto timer = std::make_unique<Timer>();
                if (!timer->BuildFromJsonData(item.asObject()))
                    throw kplException(EError::Failed, "Invalid timer at index " + std::to_string(index));
                if (m_byName.count(timer->name()))
                    throw kplException(EError::Failed, "Duplicate timer name \"" + timer->name() + "\"");
                m_byName.emplace(timer->name(), timer.get());
                m_timers.push_back(std::move(timer));
                ++index;
            }
            return true;
        } catch (const std::exception& e) {
            DeleteAllTimersWeek();
            Console::WriteLine(e);
        }
        return false;
    }

    std::string ToString() const {
        std::string out = "{\"timers\":[";
        bool first = true;
        for (const auto& t : m_timers) {
            if (!first) out += ',';
            first = false;
            out += t->ToString();
        }
        out += "]}";
        return out;
    }

protected:
    // A deep copy of every timer of `source` under the same names and in the same
    // order; the default timer's name and identifier are not copied.
    void CopyTimersOf(const WeekTimerCollectionOf& source) {
        m_timers.reserve(source.m_timers.size());
        for (const auto& t : source.m_timers) {
            auto copy = std::make_unique<Timer>(*t);
            m_byName.emplace(copy->name(), copy.get());
            m_timers.push_back(std::move(copy));
        }
    }
    int Count() const { return static_cast<int>(m_timers.size()); }

private:
    std::vector<std::unique_ptr<Timer>> m_timers; // in the order added
    std::unordered_map<std::string, Timer*> m_byName;
    std::string m_defaultTimer;
    std::uint32_t m_defaultTimerID = 0;
};

} // namespace kpl
