/*
 * Pins down how a week timer stores its events, writes them as JSON text, reads them back and
 * copies them. Events sit under a key made of the time of day and the days mask; several events
 * may share a key, and the mode is not part of it. EventsCount therefore counts keys, while Values
 * turns a returned list into its value texts so that a test compares content and order at once.
 * Read parses a text and hands the object to the timer, and the failure tests then look at both
 * the timer's state and the captured log lines.
 */
#include "scene/SceneWeekTimer.h"

#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kpl::Ruvo::SceneWeekTimer;

namespace {

// Bits of the days mask, which becomes the last two hex digits of an event's time text: kOn | kMon
// | kWed is 0x80 + 0x01 + 0x04 = 0x85, so 7:30:00 is written as 07300085.
constexpr std::uint8_t kMon = 0x01, kTue = 0x02, kWed = 0x04, kSat = 0x20, kSun = 0x40, kOn = 0x80;

std::vector<std::string> Values(const SceneWeekTimer::EventList& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e->value());
    return out;
}

bool Read(SceneWeekTimer& t, const std::string& json) { return t.BuildFromJsonData(kpl::kplJson::Parse(json)); }

} // namespace

TEST(SceneWeekTimer, WritesTheExactTextWithEventsInKeyOrder) {
    SceneWeekTimer t("Heating", 12, true);
    t.set_pid(345);
    t.AddEvent(7, 30, 0, kOn | kMon | kWed, 0, "21.5");
    EXPECT_EQ(t.ToString(), R"({"tid":"12","name":"Heating","enable":"1","pid":"345","events":[)"
                            R"({"time":"07300085","value":"21.5","mode":"0"}]})");

    // Later in the day, the weekend, an earlier time, and a second event on the first key.
    t.AddEvent(22, 0, 0, kOn | kSat | kSun, 2, "17");
    // Single digits are padded to two, so 6:05:09 with mask 0x02 becomes 06050902 and sorts ahead
    // of the 7:30 events although it is added after them.
    t.AddEvent(6, 5, 9, kTue, 0, "19");
    t.AddEvent(7, 30, 0, kOn | kMon | kWed, 1, "20");
    t.set_enable(false);
    // Four events but three keys: the two at 07300085 count once.
    EXPECT_EQ(t.EventsCount(), 3);
    EXPECT_EQ(t.ToString(), R"({"tid":"12","name":"Heating","enable":"0","pid":"345","events":[)"
                            R"({"time":"06050902","value":"19","mode":"0"},)"
                            R"({"time":"07300085","value":"21.5","mode":"0"},)"
                            R"({"time":"07300085","value":"20","mode":"1"},)"
                            R"({"time":"220000E0","value":"17","mode":"2"}]})");

    SceneWeekTimer back;
    ASSERT_TRUE(Read(back, t.ToString()));
    EXPECT_EQ(back.ToString(), t.ToString());
    EXPECT_EQ(back.tid(), 12u);
    EXPECT_EQ(back.pid(), 345u);
    EXPECT_EQ(back.name(), "Heating");
    EXPECT_FALSE(back.enable());
    // The mode argument does not narrow the result: with 0 passed, the event of mode 1 comes back
    // too, in second place as it was added.
    auto first = back.GetEvent(7, 30, 0, 0x85, 0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1]->mode(), 1);
    EXPECT_EQ(first[1]->daysMask(), 0x85);
}

TEST(SceneWeekTimer, SharedKeyKeepsOrderAndRemovesByKeyOrByEvent) {
    SceneWeekTimer t;
    auto a = t.AddEvent(7, 30, 0, kOn | kMon, 0, "a");
    auto b = t.AddEvent(7, 30, 0, kOn | kMon, 3, "b"); // other mode, same key
    t.AddEvent(8, 0, 0, kOn | kMon, 0, "c");
    EXPECT_EQ(t.EventsCount(), 2);
    EXPECT_EQ(Values(t.GetEvent(7, 30, 0, kOn | kMon, 9)), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(t.GetEvent(7, 30, 1, kOn | kMon, 0).empty());

    t.RemoveEvent(a);
    EXPECT_EQ(Values(t.GetEvent(7, 30, 0, kOn | kMon, 0)), (std::vector<std::string>{"b"}));
    t.RemoveEvent(a); // no longer there
    t.RemoveEvent(b); // the last one takes its key along
    // The 8:00 key is left, because the emptied 7:30 key is dropped. kplTimerWeek differs here: it
    // keeps a key whose last event was removed by object.
    EXPECT_EQ(t.EventsCount(), 1);
    EXPECT_EQ(t.ToString().find("07300081"), std::string::npos);

    t.AddEvent(7, 30, 0, kOn | kMon, 0, "d");
    t.AddEvent(7, 30, 0, kOn | kMon, 0, "e");
    t.RemoveEvent(7, 30, 0, kOn | kMon, 5); // by time: both go, whatever the mode
    EXPECT_EQ(t.EventsCount(), 1);
    t.DeleteAllEvents();
    EXPECT_EQ(t.EventsCount(), 0);
    EXPECT_EQ(t.ToString(), R"({"tid":"0","name":"","enable":"1","pid":"0","events":[]})");
}

TEST(SceneWeekTimer, SelectsEventsByDaysMask) {
    SceneWeekTimer t;
    t.AddEvent(6, 0, 0, kOn | kMon | kTue, 0, "on-mon-tue");
    t.AddEvent(7, 0, 0, kMon, 0, "off-mon");
    t.AddEvent(8, 0, 0, kOn | kSat, 0, "on-sat");
    t.AddEvent(5, 0, 0, kOn | kMon, 0, "on-mon");
    // An event is selected when it has each bit of the mask. The list follows the keys, so 5:00
    // comes first though it was added last.
    EXPECT_EQ(Values(t.GetEventsByDaysMask(kMon)), (std::vector<std::string>{"on-mon", "on-mon-tue", "off-mon"}));
    // 0x81 asks for both bits: off-mon (0x01) lacks kOn and on-sat (0xA0) lacks kMon. A match on a
    // single bit would return both of them as well.
    EXPECT_EQ(Values(t.GetEventsByDaysMask(kMon | kOn)), (std::vector<std::string>{"on-mon", "on-mon-tue"}));
    // With no bits asked for, no event can miss one, so 0 lists the whole timer; later tests rely
    // on this.
    EXPECT_EQ(t.GetEventsByDaysMask(0).size(), 4u);
    EXPECT_TRUE(t.GetEventsByDaysMask(kSun).empty());
}

TEST(SceneWeekTimer, CopyIsDeep) {
    SceneWeekTimer t("T", 3, false);
    t.set_pid(9);
    auto e = t.AddEvent(1, 2, 3, kOn, 4, "x");
    SceneWeekTimer copy(t);
    EXPECT_EQ(copy.ToString(), t.ToString());
    auto copied = copy.GetEvent(1, 2, 3, kOn, 0);
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_NE(copied[0], e);
    // Removal by event compares objects, not contents: e has the same time, mode and value as the
    // copy's event and still does not remove it.
    copy.RemoveEvent(e); // the source's event object is not the copy's
    EXPECT_EQ(copy.EventsCount(), 1);
    t.DeleteAllEvents();
    EXPECT_EQ(copy.EventsCount(), 1);
}

TEST(SceneWeekTimer, ReadsNumbersTextFormsAndEscapedNames) {
    SceneWeekTimer t;
    // Identifiers as numbers, "enable" as a number, a mode out of range, a value that is a number.
    ASSERT_TRUE(Read(t, R"({"tid":12,"pid":" 345 ","name":"He said \"hi\"","enable":0,)"
                        R"("events":[{"time":"07300085","value":21.5,"mode":"300"},)"
                        R"({"time":"2359597F","value":"x","mode":7}]})"));
    EXPECT_EQ(t.tid(), 12u);
    // The blanks around 345 in the text are ignored.
    EXPECT_EQ(t.pid(), 345u);
    EXPECT_EQ(t.name(), "He said \"hi\"");
    EXPECT_FALSE(t.enable());
    auto list = t.GetEventsByDaysMask(0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->value(), "21.5");
    // 300 is outside the range accepted for a mode and is read as 0. It does not fail the read,
    // unlike a malformed tid or time.
    EXPECT_EQ(list[0]->mode(), 0);
    EXPECT_EQ(list[1]->mode(), 7);
    EXPECT_EQ(list[1]->hour(), 23);
    // 0x7F has the seven lower bits set and kOn clear.
    EXPECT_EQ(list[1]->daysMask(), 0x7F);
    EXPECT_NE(t.ToString().find(R"("name":"He said \"hi\"")"), std::string::npos);

    SceneWeekTimer back;
    ASSERT_TRUE(Read(back, t.ToString()));
    EXPECT_EQ(back.name(), t.name());
    EXPECT_EQ(back.ToString(), t.ToString());

    // Without "enable" the timer is enabled, whatever it was before.
    ASSERT_TRUE(Read(back, R"({"tid":"1","pid":"2","name":"n","events":[]})"));
    // back held false from the text read before, so this shows a reset and not a leftover.
    EXPECT_TRUE(back.enable());
}

TEST(SceneWeekTimer, BadObjectsLogTheErrorAndLeaveAFlaggedEmptyTimer) {
    struct Case {
        const char* name;
        const char* json;
        const char* logged;
        std::uint32_t tid;
        std::uint32_t pid;
        bool enable;
    };
    // The expected values show how far the read came. It takes tid, then pid, then name and
    // enable, and events last: a bad tid leaves the old 77 and pid 0, a missing pid gives 1 and 0,
    // a missing name gives 1 and 2. In the seven-character case enable "0" is already stored when
    // the events fail, hence false.
    const std::vector<Case> cases = {
        {"missing tid",
         R"({"pid":"2","name":"n",)"
         "\"events\":[]}",
         "Invalid tid variable", 77, 0, true},
        {"missing pid", R"({"tid":"1","name":"n","events":[]})", "Invalid pid variable", 1, 0, true},
        {"missing name", R"({"tid":"1","pid":"2","events":[]})", "Invalid id variable", 1, 2, true},
        {"tid no number", R"({"tid":"x1","pid":"2","name":"n","events":[]})", "tid", 77, 0, true},
        {"negative tid", R"({"tid":-1,"pid":"2","name":"n","events":[]})", "tid", 77, 0, true},
        {"boolean enable", R"({"tid":"1","pid":"2","name":"n","enable":true,"events":[]})", "enable", 1, 2, true},
        {"seven-character time",
         R"({"tid":"1","pid":"2","name":"n","enable":"0","events":[{"time":"0730008","value":"1","mode":"0"}]})",
         "Invalid time variable", 1, 2, false},
        {"four-character time", R"({"tid":"1","pid":"2","name":"n","events":[{"time":"0730","value":"1","mode":"0"}]})",
         "Invalid time variable", 1, 2, true},
        {"bad days mask", R"({"tid":"1","pid":"2","name":"n","events":[{"time":"0730008Z","value":"1","mode":"0"}]})",
         "time", 1, 2, true},
        {"non-array events", R"({"tid":"1","pid":"2","name":"n","events":{"time":"07300085"}})",
         "Invalid events variable", 1, 2, true},
        {"missing events", R"({"tid":"1","pid":"2","name":"n"})", "Invalid events variable", 1, 2, true},
        {"event no object", R"({"tid":"1","pid":"2","name":"n","events":["07300085"]})", "Invalid event variable", 1, 2,
         true},
        {"event without mode", R"({"tid":"1","pid":"2","name":"n","events":[{"time":"07300085","value":"1"}]})",
         "Invalid mode variable", 1, 2, true},
        {"event without value", R"({"tid":"1","pid":"2","name":"n","events":[{"time":"07300085","mode":"0"}]})",
         "Invalid value variable", 1, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The start values differ from what a reset gives: pid 88 turning into 0 and enable false
        // turning into true show that both are reset before reading, while tid keeps 77 until a
        // new one is read.
        SceneWeekTimer t("old", 77, false);
        t.set_pid(88);
        t.AddEvent(1, 0, 0, kOn, 0, "old");
        tavtest::LogCapture log;
        EXPECT_FALSE(Read(t, c.json));
        EXPECT_EQ(t.EventsCount(), 0);
        EXPECT_EQ(t.tid(), c.tid);
        EXPECT_EQ(t.pid(), c.pid);
        EXPECT_EQ(t.enable(), c.enable);
        // Stops the test on a wrong count, because the message below indexes the first line.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Lines()[0];
    }
}

TEST(SceneWeekTimer, FailedReadDropsEventsReadBeforeTheError) {
    SceneWeekTimer t;
    tavtest::LogCapture log;
    // The first event is complete; the second has a six-character time, without the two mask
    // digits. The read fails as a whole and keeps neither event, but the name taken before them
    // stays.
    EXPECT_FALSE(Read(t, R"({"tid":"1","pid":"2","name":"n","events":[)"
                         R"({"time":"07300085","value":"1","mode":"0"},{"time":"073000","value":"2","mode":"0"}]})"));
    EXPECT_EQ(t.EventsCount(), 0);
    EXPECT_EQ(t.name(), "n");

    // A null object resets the timer and reports failure without a log line.
    log.Clear();
    EXPECT_FALSE(t.BuildFromJsonData(kpl::JsonObjectPtr()));
    EXPECT_EQ(t.name(), "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SceneWeekTimer, EventsOfAnAnswerMayLackTheMode) {
    SceneWeekTimer t("n", 1, true);
    t.AddEvent(1, 0, 0, kOn, 0, "old");
    auto events =
        kpl::kplJson::ParseAsArray(R"([{"time":"07300085","value":"1"},{"time":"08000081","value":"2","mode":"3"}])");
    // Here a missing mode means 0, whereas an event inside a whole timer object fails without one.
    // The new events replace the old ones, so the 1:00 event is not among the two found below.
    ASSERT_TRUE(t.BuildEventsFromJson(events));
    auto list = t.GetEventsByDaysMask(0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->mode(), 0);
    EXPECT_EQ(list[1]->mode(), 3);

    tavtest::LogCapture log;
    // The good first event does not survive the failure of the second, and neither do the two
    // events from the call before.
    EXPECT_FALSE(
        t.BuildEventsFromJson(kpl::kplJson::ParseAsArray(R"([{"time":"07300085","value":"1"},{"value":"2"}])")));
    EXPECT_EQ(t.EventsCount(), 0);
    EXPECT_TRUE(log.Contains("Invalid time variable"));
    // Unlike a null object given to BuildFromJsonData, a null array is logged.
    EXPECT_FALSE(t.BuildEventsFromJson(kpl::JsonArrayPtr()));
    EXPECT_TRUE(log.Contains("Invalid events variable"));
}
