// Fuzzes the readers of week timers, timer collections and calendars (newer and
// older forms) and the recorders' JSON writers: whatever reads must write a text
// that reads back to the same text, and recorded values must come back unchanged.
#include "core/kplJson.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "scene/SceneRecorder.h"
#include "scene/SceneWeekTimer.h"
#include "scene/SceneWeekTimerCollection.h"
#include "scene/SceneWeekTimerCollectionCalendar.h"
#include "scene/kplRecorder.h"
#include "scene/kplTimerWeek.h"
#include "scene/kplTimerWeekCollection.h"
#include "scene/kplTimerWeekCollectionCalendar.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Aborts rather than using assert, so a failed check still stops the run in builds that define
// NDEBUG.
void Check(bool ok) {
    if (!ok) std::abort();
}

template <class Timer>
void TimerRoundTrip(const kpl::JsonObjectPtr& root) {
    // The input's own text is never compared, since it may be spelled differently from what the
    // timer writes. The first ToString() output is the reference: it must be accepted and written
    // again byte for byte. A refused read must leave no events behind.
    Timer t;
    if (!t.BuildFromJsonData(root)) {
        Check(t.EventsCount() == 0);
        return;
    }
    std::string text = t.ToString();
    Timer back;
    Check(back.BuildFromJsonData(kpl::kplJson::Parse(text)));
    Check(back.ToString() == text);
}

template <class Collection>
void CollectionRoundTrip(std::string_view data) {
    Collection c;
    // Refused input ends the test here; unlike the timers, nothing is checked about the state a
    // failed read leaves.
    if (!c.BuildFromJsonData(data)) return;
    std::string text = c.ToString();
    Collection back;
    Check(back.BuildFromJsonData(text));
    Check(back.ToString() == text);
}

template <class Calendar>
void CalendarRoundTrip(std::string_view data) {
    Calendar cal;
    // Timers 0 to 15, named "t0" to "t15", are registered before the days are read. The second
    // calendar gets the same set, so a difference between the two texts can't come from the timer
    // lists.
    for (std::uint32_t tid = 0; tid < 16; ++tid) cal.AddTimer(tid, "t" + std::to_string(tid));
    if (!cal.BuildDaysFromJsonData(data)) return;
    std::string text = cal.ToString();
    Calendar back;
    for (std::uint32_t tid = 0; tid < 16; ++tid) back.AddTimer(tid, "t" + std::to_string(tid));
    Check(back.BuildDaysFromJsonData(text));
    Check(back.ToString() == text);
}

// Records pieces of the input as references and values, then reads the text back.
void RecorderRoundTrip(std::string_view data) {
    platform::FakeClock clock;
    kpl::Ruvo::SceneRecorder r(clock);
    r.Start(std::string(data.substr(0, 8)));
    std::vector<std::string> values;
    std::size_t pos = 0;
    int n = 0;
    while (pos < data.size() && n < 64) {
        // One length byte, then up to 23 bytes of value. A byte of 26 gives len 2: two bytes are
        // taken, pos moves by 3 and the clock by 14 ms. At the end of the input substr shortens
        // the value, and a zero length still moves pos by one, so the loop ends.
        std::size_t len = static_cast<unsigned char>(data[pos]) % 24;
        std::string value(data.substr(pos + 1, len));
        pos += len + 1;
        clock.AdvanceMs(static_cast<std::int64_t>(len) * 7);
        r.Add(std::to_string(n), value, false, -1);
        values.push_back(value);
        ++n;
    }
    auto root = kpl::kplJson::Parse(r.ToLogicString(true));
    Check(root != nullptr);
    auto records = root->find("records")->asArray();
    // The text holds one record more than was added; the added ones come first, in order, so index
    // i matches values[i].
    Check(records && records->size() == values.size() + 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        Check(*(*records)[i].asObject()->find("value")->asString() == values[i]);

    // For this recorder only the syntax of the written text is checked, not the values. The clock
    // stands still here, so every Add happens at the same time.
    kpl::kplRecorder older(clock);
    older.Start(1);
    for (std::size_t i = 0; i < values.size(); ++i) older.Add(static_cast<std::uint32_t>(i), values[i]);
    Check(kpl::kplJson::Parse(older.ToString()) != nullptr);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view data(reinterpret_cast<const char*>(bytes), size);

    auto root = kpl::kplJson::Parse(data);
    TimerRoundTrip<kpl::Ruvo::SceneWeekTimer>(root);
    TimerRoundTrip<kpl::kplTimerWeek>(root);

    // Runs only when the whole input is an array; it checks that refused events leave the timer
    // empty, without writing accepted ones back.
    if (auto events = kpl::kplJson::ParseAsArray(data)) {
        kpl::Ruvo::SceneWeekTimer t;
        if (!t.BuildEventsFromJson(events)) Check(t.EventsCount() == 0);
        kpl::kplTimerWeek older;
        if (!older.BuildEventsFromJson(events)) Check(older.EventsCount() == 0);
    }

    CollectionRoundTrip<kpl::Ruvo::SceneWeekTimerCollection>(data);
    CollectionRoundTrip<kpl::kplTimerWeekCollection>(data);
    CalendarRoundTrip<kpl::Ruvo::SceneWeekTimerCollectionCalendar>(data);
    CalendarRoundTrip<kpl::kplTimerWeekCollectionCalendar>(data);

    RecorderRoundTrip(data);
    return 0;
}
