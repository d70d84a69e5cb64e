#include "scene/WeekTimerCalendarTables.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "scene/TimerJson.h"

#include <algorithm>
#include <exception>

namespace kpl::timerjson {

const std::uint32_t* CalendarTables::IdAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_order.size()) return nullptr;
    return &m_order[static_cast<std::size_t>(index)];
}

void CalendarTables::AddTimer(std::uint32_t tid, const std::string& name) {
    auto it = m_names.find(tid);
    if (it != m_names.end()) {
        it->second = name;
        return;
    }
    m_names.emplace(tid, name);
    m_order.push_back(tid);
    m_daysID[tid];
}

void CalendarTables::RemoveAllTimers() {
    m_names.clear();
    m_order.clear();
    m_days.clear();
    m_daysID.clear();
}

void CalendarTables::RemoveAllDays() {
    m_days.clear();
    m_daysID.clear();
}

void CalendarTables::SetTimerDay(std::uint32_t tid, std::uint16_t year, std::uint8_t month, std::uint8_t day) {
    // A date key holds four digits of year.
    if (!HasTimer(tid) || year > 9999) return;
    std::string key = DateKey(year, month, day);
    auto [it, inserted] = m_days.try_emplace(key, tid);
    if (!inserted) {
        if (it->second == tid) return; // already this timer's date
        // The date moves: it leaves the earlier timer's list.
        auto earlier = m_daysID.find(it->second);
        if (earlier != m_daysID.end()) {
            auto& list = earlier->second;
            list.erase(std::remove(list.begin(), list.end(), key), list.end());
        }
        it->second = tid;
    }
    m_daysID[tid].push_back(std::move(key));
}

CalendarTables::TimerList CalendarTables::GetTimers() const {
    TimerList out;
    out.reserve(m_order.size());
    for (auto tid : m_order) out.emplace_back(tid, m_names.at(tid));
    return out;
}

std::vector<std::string> CalendarTables::GetTimerDays(std::uint32_t tid) const {
    auto it = m_daysID.find(tid);
    return it == m_daysID.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> CalendarTables::GetNames() const {
    std::vector<std::string> out;
    out.reserve(m_order.size());
    for (auto tid : m_order) out.push_back(m_names.at(tid));
    return out;
}

std::string CalendarTables::NameAt(int index) const {
    const std::uint32_t* tid = IdAt(index);
    return tid ? m_names.at(*tid) : std::string();
}

bool CalendarTables::ReadDays(std::string_view strJsonData) {
    RemoveAllDays();
    JsonObjectPtr root = kplJson::Parse(strJsonData);
    if (!root) return false;
    try {
        const JsonValue* timers = root->find("timers");
        JsonArrayPtr list = timers ? timers->asArray() : nullptr;
        if (!list) throw kplException(EError::Failed, "Invalid timers variable");
        for (const auto& item : *list) {
            const JsonObject* entry = item.asObject().get();
            if (!entry) continue;
            if (!entry->contains("tid")) throw kplException(EError::Failed, "tid not found");
            std::uint32_t tid = ParseUInt32(RequireText(*entry, "tid", "tid not found"), "tid");
            const JsonValue* days = entry->find("days");
            if (!days) continue;
            JsonArrayPtr dayList = days->asArray();
            if (!dayList) throw kplException(EError::Failed, "Invalid days variable");
            for (const auto& d : *dayList) {
                auto text = d.TextForm();
                if (!text || text->empty()) continue;
                DateParts date = ParseDateKey(*text);
                SetTimerDay(tid, date.year, date.month, date.day);
            }
        }
        return true;
    } catch (const std::exception& e) {
        RemoveAllDays();
        Console::WriteLine(e);
    }
    return false;
}

std::string CalendarTables::ToString() const {
    JsonWriter w;
    w.BeginObject().Key("timers").BeginArray();
    for (auto tid : m_order) {
        w.BeginObject().Member("tid", std::to_string(tid)).Key("days").BeginArray();
        auto it = m_daysID.find(tid);
        if (it != m_daysID.end())
            for (const auto& key : it->second) WriteDateKey(w, key);
        w.EndArray().EndObject();
    }
    w.EndArray().EndObject();
    return w.Take();
}

} // namespace kpl::timerjson
