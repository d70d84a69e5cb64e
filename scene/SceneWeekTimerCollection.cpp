#include "scene/SceneWeekTimerCollection.h"

#include "core/Console.h"
#include "core/kplException.h"

#include <algorithm>
#include <exception>

namespace kpl::Ruvo {

SceneWeekTimerCollection::SceneWeekTimerCollection(const SceneWeekTimerCollection* source) {
    if (!source) return;
    m_timers.reserve(source->m_timers.size());
    for (const auto& t : source->m_timers) {
        auto copy = std::make_unique<SceneWeekTimer>(*t);
        m_byName.emplace(copy->name(), copy.get());
        m_timers.push_back(std::move(copy));
    }
}

SceneWeekTimer* SceneWeekTimerCollection::AddTimerWeek(const std::string& strUniqueName, std::uint32_t timerID,
                                                       bool bDefault) {
    if (m_byName.count(strUniqueName)) return nullptr;
    auto timer = std::make_unique<SceneWeekTimer>(strUniqueName, timerID, true);
    SceneWeekTimer* raw = timer.get();
    m_byName.emplace(strUniqueName, raw);
    m_timers.push_back(std::move(timer));
    if (bDefault) {
        m_defaultTimer = strUniqueName;
        m_defaultTimerID = timerID;
    }
    return raw;
}

bool SceneWeekTimerCollection::IsDefaultTimerWeek(std::string_view strUniqueName) const {
    return strUniqueName == m_defaultTimer;
}

bool SceneWeekTimerCollection::IsDefaultTimerWeek(const SceneWeekTimer* timerWeek) const {
    return timerWeek && timerWeek->name() == m_defaultTimer;
}

bool SceneWeekTimerCollection::IsDefaultTimerWeek(int index) const {
    return IsDefaultTimerWeek(GetTimerWeekByIndex(index));
}

SceneWeekTimer* SceneWeekTimerCollection::GetTimerWeekByName(std::string_view name) const {
    auto it = m_byName.find(std::string(name));
    return it == m_byName.end() ? nullptr : it->second;
}

SceneWeekTimer* SceneWeekTimerCollection::GetTimerWeekByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_timers.size()) return nullptr;
    return m_timers[static_cast<std::size_t>(index)].get();
}

SceneWeekTimer* SceneWeekTimerCollection::GetTimerWeekByID(std::uint32_t tid) const {
    for (const auto& t : m_timers)
        if (t->tid() == tid) return t.get();
    return nullptr;
}

std::vector<std::uint32_t> SceneWeekTimerCollection::GetAllTimersWeekIDs() const {
    std::vector<std::uint32_t> out;
    out.reserve(m_timers.size());
    for (const auto& t : m_timers) out.push_back(t->tid());
    return out;
}

std::vector<std::string> SceneWeekTimerCollection::GetAllTimersWeekNames() const {
    std::vector<std::string> out;
    out.reserve(m_timers.size());
    for (const auto& t : m_timers) out.push_back(t->name());
    return out;
}

void SceneWeekTimerCollection::SetParameterID(std::uint32_t paramterID) {
    for (auto& t : m_timers) t->set_pid(paramterID);
}

void SceneWeekTimerCollection::RemoveTimerWeek(std::string_view strUniqueName) {
    auto it = m_byName.find(std::string(strUniqueName));
    if (it == m_byName.end()) return;
    SceneWeekTimer* raw = it->second;
    m_byName.erase(it);
    m_timers.erase(std::find_if(m_timers.begin(), m_timers.end(), [raw](const auto& t) { return t.get() == raw; }));
}

void SceneWeekTimerCollection::DeleteAllTimersWeek() {
    m_byName.clear();
    m_timers.clear();
}

bool SceneWeekTimerCollection::BuildFromJsonData(std::string_view strJsonData) {
    DeleteAllTimersWeek();
    JsonObjectPtr root = kplJson::Parse(strJsonData);
    if (!root) return false;
    try {
        const JsonValue* timers = root->find("timers");
        JsonArrayPtr list = timers ? timers->asArray() : nullptr;
        if (!list) throw kplException(EError::Failed, "Invalid timers variable");
        std::size_t index = 0;
        for (const auto& item : *list) {
            auto timer = std::make_unique<SceneWeekTimer>();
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

std::string SceneWeekTimerCollection::ToString() const {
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

} // namespace kpl::Ruvo
