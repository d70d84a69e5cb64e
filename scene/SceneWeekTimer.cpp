#include "scene/SceneWeekTimer.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "scene/TimerJson.h"

#include <algorithm>
#include <exception>

namespace kpl::Ruvo {

using namespace kpl::timerjson;

SceneWeekTimer::Event::Event(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask,
                             std::uint8_t mode, std::string value)
    : m_hour(hour), m_minutes(minutes), m_seconds(seconds), m_daysMask(daysMask), m_mode(mode),
      m_value(std::move(value)) {}

std::string SceneWeekTimer::Event::Key() const { return EventKey(m_hour, m_minutes, m_seconds, m_daysMask); }

std::string SceneWeekTimer::Event::ToString() const {
    JsonWriter w;
    w.BeginObject().Member("time", Key()).Member("value", m_value).Member("mode", std::to_string(m_mode)).EndObject();
    return w.Take();
}

SceneWeekTimer::SceneWeekTimer(std::string name, std::uint32_t tid, bool bEnable)
    : m_tid(tid), m_name(std::move(name)), m_bEnable(bEnable) {}

SceneWeekTimer::EventPtr SceneWeekTimer::AddEvent(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds,
                                                  std::uint8_t daysMask, std::uint8_t mode, std::string value) {
    auto e = std::make_shared<const Event>(hour, minutes, seconds, daysMask, mode, std::move(value));
    return m_events.Add(std::move(e));
}

SceneWeekTimer::EventList SceneWeekTimer::GetEvent(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds,
                                                   std::uint8_t daysMask, std::uint8_t /*mode*/) const {
    return m_events.Get(EventKey(hour, minutes, seconds, daysMask));
}

void SceneWeekTimer::RemoveEvent(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask,
                                 std::uint8_t /*mode*/) {
    m_events.EraseKey(EventKey(hour, minutes, seconds, daysMask));
}

void SceneWeekTimer::RemoveEvent(const EventPtr& oEvent) { m_events.Remove(oEvent, true); }

void SceneWeekTimer::DeleteAllEvents() { m_events.Clear(); }

SceneWeekTimer::EventList SceneWeekTimer::GetEventsByDaysMask(std::uint8_t daysMask) const {
    return m_events.ByDaysMask(daysMask);
}

void SceneWeekTimer::read_events(const JsonArray* events, bool modeRequired) {
    if (!events) throw kplException(EError::Failed, "Invalid events variable");
    for (const auto& item : *events) {
        const JsonObject* ev = item.asObject().get();
        if (!ev) throw kplException(EError::Failed, "Invalid event variable");
        EventTime t = ParseEventTime(RequireText(*ev, "time", "Invalid time variable"));
        std::uint8_t mode = 0;
        const JsonValue* m = ev->find("mode");
        if (!m && modeRequired) throw kplException(EError::Failed, "Invalid mode variable");
        if (m) {
            auto text = m->TextForm();
            mode = text ? TryParseByte(*text).value_or(0) : 0;
        }
        std::string value = RequireText(*ev, "value", "Invalid value variable");
        AddEvent(t.hour, t.minutes, t.seconds, t.daysMask, mode, std::move(value));
    }
}

bool SceneWeekTimer::BuildFromJsonData(const JsonObject* jsonRoot) {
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
        read_events(events ? events->asArray().get() : nullptr, true);
        return true;
    } catch (const std::exception& e) {
        DeleteAllEvents();
        Console::WriteLine(e);
    }
    return false;
}

bool SceneWeekTimer::BuildEventsFromJson(const JsonArray* aJsonEvents) {
    DeleteAllEvents();
    try {
        read_events(aJsonEvents, false);
        return true;
    } catch (const std::exception& e) {
        DeleteAllEvents();
        Console::WriteLine(e);
    }
    return false;
}

std::string SceneWeekTimer::ToString() const {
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

} // namespace kpl::Ruvo
