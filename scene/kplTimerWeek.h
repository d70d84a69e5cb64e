#pragma once
// kpl::kplTimerWeek: the older week timer of the floor-plan scene, the twin of
// kpl::Ruvo::SceneWeekTimer whose events have no mode. Events are filed under their
// eight-character key ("083000FF": hour, minutes and seconds as
// two decimal digits each, then the days mask as two upper-case hexadecimal digits);
// events of one key keep the order they were added in.
//
// Reading JSON never throws. A failed read leaves the timer without events, logs the
// error and the object's text, and returns false, so that a caller never writes a
// half-read timer back.
#include "core/kplJson.h"
#include "scene/WeekTimerEvents.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kpl {

class kplTimerWeek {
public:
    class Event {
    public:
        Event(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask, std::string value);

        std::uint8_t hour() const { return m_hour; }
        std::uint8_t minutes() const { return m_minutes; }
        std::uint8_t seconds() const { return m_seconds; }
        // Bit 0 Monday ... bit 6 Sunday; bit 7 set when the event is enabled.
        std::uint8_t daysMask() const { return m_daysMask; }
        const std::string& value() const { return m_value; }

        std::string Key() const;
        // {"time":"083000FF","value":"1"}
        std::string ToString() const;

    private:
        std::uint8_t m_hour;
        std::uint8_t m_minutes;
        std::uint8_t m_seconds;
        std::uint8_t m_daysMask;
        std::string m_value;
    };
    using EventPtr = std::shared_ptr<const Event>;
    using EventList = std::vector<EventPtr>;

    kplTimerWeek() = default;
    // A deep copy: identifiers, name, flag and a new copy of every event.
    kplTimerWeek(const kplTimerWeek& source) = default;
    kplTimerWeek& operator=(const kplTimerWeek& source) = default;
    kplTimerWeek(kplTimerWeek&&) noexcept = default;
    kplTimerWeek& operator=(kplTimerWeek&&) noexcept = default;
    kplTimerWeek(std::string name, std::uint32_t tid, bool bEnable);

    const std::string& name() const { return m_name; }
    std::uint32_t tid() const { return m_tid; }
    std::uint32_t pid() const { return m_pid; }
    void set_pid(std::uint32_t value) { m_pid = value; }
    bool enable() const { return m_bEnable; }
    void set_enable(bool value) { m_bEnable = value; }

    // The number of keys (time-and-days entries), not of events.
    int EventsCount() const { return m_events.KeysCount(); }

    EventPtr AddEvent(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask,
                      std::string value);
    EventList GetEvent(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask) const;
    void RemoveEvent(std::uint8_t hour, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t daysMask);
    // Removes that event object from its key's list; the key stays, even when its list
    // becomes empty (it then writes no entry).
    void RemoveEvent(const EventPtr& oEvent);
    void DeleteAllEvents();
    // Every event whose days mask has all the bits of `daysMask`; 0 gives every event.
    EventList GetEventsByDaysMask(std::uint8_t daysMask) const;

    // Fills the timer from its JSON object ("tid", "pid", "name", optional "enable",
    // "events" with "time" and "value"). False, with the events emptied and two log
    // lines (the error, then the object's text), when it does not read; a null object
    // leaves the timer reset and returns false.
    bool BuildFromJsonData(const JsonObject* jsonRoot);
    bool BuildFromJsonData(const JsonObjectPtr& jsonRoot) { return BuildFromJsonData(jsonRoot.get()); }
    // Replaces the events only; false (events emptied, error logged) on a failure.
    bool BuildEventsFromJson(const JsonArray* aJsonEvents);
    bool BuildEventsFromJson(const JsonArrayPtr& aJsonEvents) { return BuildEventsFromJson(aJsonEvents.get()); }

    // {"tid":"1","name":"Garden","enable":"1","pid":"2","events":[...]}
    std::string ToString() const;

private:
    void read_events(const JsonArray* events);

    std::uint32_t m_tid = 0;
    std::uint32_t m_pid = 0;
    std::string m_name;
    bool m_bEnable = true;
    WeekTimerEvents<Event> m_events;
};

} // namespace kpl
