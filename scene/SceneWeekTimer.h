#pragma once
// kpl::Ruvo::SceneWeekTimer: one weekly timer of the server, a named list of events,
// each of which sets the timer's parameter to a value at a time of day on chosen
// weekdays. The server's logic engine owns the contents; the app reads them from
// the JSON of "timer_get" / "timer_set" answers and sends edited timers back whole
// as the text of ToString().
//
// Events are filed under their eight-character key (see EventKey): events with the
// same time and days mask share one key and keep the order they were added in;
// keys sort in character order, that is by time of day, then by days mask.
//
// Reading JSON never throws. A failed read leaves the timer without events, logs
// the error and returns false, so that a caller never writes a half-read timer back.
#include "core/kplJson.h"
#include "scene/WeekTimerEvents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kpl::Ruvo {

class SceneWeekTimer {
public:
    class Event {
    public:
        Event(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask, std::uint8_t mode,
              std::string value);

        std::uint8_t hour() const { return m_hour; }
        std::uint8_t minutes() const { return m_minutes; }
        std::uint8_t seconds() const { return m_seconds; }
        // Bit 0 Monday ... bit 6 Sunday; bit 7 set when the event is enabled.
        std::uint8_t daysMask() const { return m_daysMask; }
        // The time mode chosen in the event editor; 0 when none.
        std::uint8_t mode() const { return m_mode; }
        const std::string& value() const { return m_value; }

        // The event's key, e.g. "07300085".
        std::string Key() const;
        // {"time":"07300085","value":"21.5","mode":"0"}
        std::string ToString() const;

    private:
        std::uint8_t m_hour;
        std::uint8_t m_minutes;
        std::uint8_t m_seconds;
        std::uint8_t m_daysMask;
        std::uint8_t m_mode;
        std::string m_value;
    };
    using EventPtr = std::shared_ptr<const Event>;
    using EventList = std::vector<EventPtr>;

    // Enabled, empty name, identifiers 0, no events.
    SceneWeekTimer() = default;
    // A deep copy: identifiers, name, flag and a new copy of every event.
    SceneWeekTimer(const SceneWeekTimer& source) = default;
    SceneWeekTimer& operator=(const SceneWeekTimer& source) = default;
    SceneWeekTimer(SceneWeekTimer&&) noexcept = default;
    SceneWeekTimer& operator=(SceneWeekTimer&&) noexcept = default;
    SceneWeekTimer(std::string name, std::uint32_t tid, bool bEnable);

    const std::string& name() const { return m_name; }
    std::uint32_t tid() const { return m_tid; }
    std::uint32_t pid() const { return m_pid; }
    void set_pid(std::uint32_t value) { m_pid = value; }
    bool enable() const { return m_bEnable; }
    void set_enable(bool value) { m_bEnable = value; }

    // The number of keys, that is of distinct time-and-days entries.
    int EventsCount() const { return m_events.KeysCount(); }

    EventPtr AddEvent(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask,
                      std::uint8_t mode, std::string value);
    // The events under that time and days mask (the mode does not narrow it).
    EventList GetEvent(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask,
                       std::uint8_t mode) const;
    // Removes that time-and-days key with all its events (the mode does not narrow it).
    void RemoveEvent(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask,
                     std::uint8_t mode);
    // Removes that event object; a key left without events goes too.
    void RemoveEvent(const EventPtr& oEvent);
    void DeleteAllEvents();
    // Every event whose days mask has all the bits of `daysMask`, in key order and
    // list order within a key; 0 gives every event.
    EventList GetEventsByDaysMask(std::uint8_t daysMask) const;

    // Fills the timer from its JSON object ("tid", "pid", "name", optional "enable",
    // "events" with "time", "value" and "mode"). Returns false, with the events
    // emptied and the error logged, when the object does not read; a null object
    // leaves the timer reset and returns false without a log line.
    bool BuildFromJsonData(const JsonObject* jsonRoot);
    bool BuildFromJsonData(const JsonObjectPtr& jsonRoot) { return BuildFromJsonData(jsonRoot.get()); }
    // Replaces the events from the "events" array of a server answer ("mode" may be
    // absent there). Returns false, with the events emptied and the error logged, when
    // the array does not read.
    bool BuildEventsFromJson(const JsonArray* aJsonEvents);
    bool BuildEventsFromJson(const JsonArrayPtr& aJsonEvents) { return BuildEventsFromJson(aJsonEvents.get()); }

    // {"tid":"12","name":"Heating","enable":"1","pid":"345","events":[...]}
    std::string ToString() const;

private:
    void read_events(const JsonArray* events, bool modeRequired);

    std::uint32_t m_tid = 0;
    std::uint32_t m_pid = 0;
    std::string m_name;
    bool m_bEnable = true;
    WeekTimerEvents<Event> m_events;
};

} // namespace kpl::Ruvo
