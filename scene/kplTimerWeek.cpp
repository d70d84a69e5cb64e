#include "scene/kplTimerWeek.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "scene/TimerJson.h"

#include <algorithm>
#include <exception>

namespace kpl {

using namespace kpl::timerjson;

kplTimerWeek::Event::Event(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask,
                           std::string value)
    : m_hour(hour), m_minutes(minutes), m_seconds(seconds), m_daysMask(daysMask), m_value(std::move(value)) {}

std::string kplTimerWeek::Event::Key() const { return EventKey(m_hour, m_minutes, m_seconds, m_daysMask); }

std::string kplTimerWeek::Event::ToString() const {
    JsonWriter w;
    w.BeginObject().Member("time", Key()).Member("value", m_value).EndObject();
    return w.Take();
}

kplTimerWeek::kplTimerWeek(std::string name, std::uint32_t tid, bool bEnable)
    : m_tid(tid), m_name(std::move(name)), m_bEnable(bEnable) {}

kplTimerWeek::EventPtr kplTimerWeek::AddEvent(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds,
                                              std::uint8_t daysMask, std::string value) {
    auto e = std::make_shared<const Event>(hour, minutes, seconds, daysMask, std::move(value));
    return m_events.Add(std::move(e));
}

kplTimerWeek::EventList kplTimerWeek::GetEvent(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds,
                                               std::uint8_t daysMask) const {
    return m_events.Get(EventKey(hour, minutes, seconds, daysMask));
}

void kplTimerWeek::RemoveEvent(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask) {
    m_events.EraseKey(EventKey(hour, minutes, seconds, daysMask));
}

void kplTimerWeek::RemoveEvent(const EventPtr& oEvent) { m_events.Remove(oEvent, false); }

void kplTimerWeek::DeleteAllEvents() { m_events.Clear(); }

kplTimerWeek::EventList kplTimerWeek::GetEventsByDaysMask(std::uint8_t daysMask) const {
    return m_events.ByDaysMask(daysMask);
}

void kplTimerWeek::read_events(const JsonArray* events) {
    if (!events) throw kplException(EError::Failed, "Invalid events variable");
    for (int i = 0; i < static_cast<int>(events->size()); ++i) {
        JsonObjectPtr ev = kplJson::GetNodeAt(*events, i);
        if (!ev) throw kplException(EError::Failed, "Invalid event variable");
        EventTime t = ParseEventTime(RequireText(*ev, "time", "Invalid time variable"));
        std::string value = RequireText(*ev, "value", "Invalid value variable");
        AddEvent(t.hour, t.minutes, t.seconds, t.daysMask, std::move(value));
    }
}

bool kplTimerWeek::BuildFromJsonData(const JsonObject* jsonRoot) {
    DeleteAllEvents();
    m_pid = 0;
    m_bEnable = true;
    m_name.clear();
    if (!jsonRoot) return false;
    try {
        m_tid = ParseUInt32(RequireText(*jsonRoot, "tid", "Invalid tid variable"), "tid");
        m_pid = ParseUInt32(RequireText(*jsonRoot, "pid", "Invalid pid variable"), "pid");
        m_name = RequireText(*jsonRoot, "name", "Invalid id variable");
        if (jsonRoot->contains("enable"))
            m_bEnable = ParseInt32(RequireText(*jsonRoot, "enable", "Invalid enable variable"), "enable") > 0;
        const JsonValue* events = jsonRoot->find("events");
        read_events(events ? kplJson::GetArray(*events).get() : nullptr);
        return true;
    } catch (const std::exception& e) {
        DeleteAllEvents();
        Console::WriteLine(e);
        Console::WriteLine(JsonText(*jsonRoot));
    }
    return false;
}

bool kplTimerWeek::BuildEventsFromJson(const JsonArray* aJsonEvents) {
    DeleteAllEvents();
    try {
        read_events(aJsonEvents);
        return true;
    } catch (const std::exception& e) {
        DeleteAllEvents();
        Console::WriteLine(e);
    }
    return false;
}

std::string kplTimerWeek::ToString() const {
    JsonWriter w;
    w.BeginObject()
        .Member("tid", std::to_string(m_tid))
        .Member("name", m_name)
        .Member("enable", m_bEnable ? "1" : "0")
        .Member("pid", std::to_string(m_pid))
        .Key("events")
        .BeginArray();
    m_events.WriteTo(w);
    w.EndArray().EndObject();
    return w.Take();
}

} // namespace kpl
