/*
 * Covers the week timer whose events have no mode, the collection that holds several such timers
 * by name, and the calendar that assigns days to them. A timer writes itself as one JSON object, a
 * collection puts those objects in a "timers" list, and a calendar writes the tid and the days of
 * each timer. The tests mostly build an object, compare its exact text, read that text into a
 * second object and compare again, so field order and spacing are part of what is checked. The
 * failure tests check what is left after a bad text and what was logged.
 */
#include "scene/kplTimerWeek.h"
#include "scene/kplTimerWeekCollection.h"
#include "scene/kplTimerWeekCollectionCalendar.h"

#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kpl::kplTimerWeek;
using kpl::kplTimerWeekCollection;
using kpl::kplTimerWeekCollectionCalendar;

namespace {

std::vector<std::string> Values(const kplTimerWeek::EventList& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e->value());
    return out;
}

bool Read(kplTimerWeek& t, const std::string& json) { return t.BuildFromJsonData(kpl::kplJson::Parse(json)); }

} // namespace

TEST(kplTimerWeek, WritesTheExactTextWithoutModesAndReadsItBack) {
    kplTimerWeek t("Garden", 4, true);
    t.set_pid(12);
    // Added out of order so that the text below shows the sorting by key: 081500E0 comes before
    // 1200009F, and the two events on one key keep the order they were added in.
    t.AddEvent(12, 0, 0, 0x9F, "0");
    t.AddEvent(8, 15, 0, 0xE0, "1");
    t.AddEvent(8, 15, 0, 0xE0, "2");
    const char* text = R"({"tid":"4","name":"Garden","enable":"1","pid":"12","events":[)"
                       R"({"time":"081500E0","value":"1"},{"time":"081500E0","value":"2"},)"
                       R"({"time":"1200009F","value":"0"}]})";
    EXPECT_EQ(t.ToString(), text);
    EXPECT_EQ(t.EventsCount(), 2);
    // 0x9F has bit 0x01 and 0xE0 does not; for 0x20 it is the reverse. Both have 0x80, so the
    // third query returns the three values in key order.
    EXPECT_EQ(Values(t.GetEventsByDaysMask(0x01)), (std::vector<std::string>{"0"}));
    EXPECT_EQ(Values(t.GetEventsByDaysMask(0x20)), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Values(t.GetEventsByDaysMask(0x80)), (std::vector<std::string>{"1", "2", "0"}));

    kplTimerWeek back;
    ASSERT_TRUE(Read(back, text));
    EXPECT_EQ(back.ToString(), text);
    kplTimerWeek copy(back);
    EXPECT_EQ(copy.ToString(), text);
    // Equal text but different objects: the copy makes its own events.
    EXPECT_NE(copy.GetEvent(12, 0, 0, 0x9F)[0], back.GetEvent(12, 0, 0, 0x9F)[0]);
}

TEST(kplTimerWeek, ReadsSharedKeysAndEnableFormsAndIgnoresModes) {
    kplTimerWeek t;
    // A mode in the text is accepted and dropped, so writing the timer back loses it. The missing
    // enable reads as true.
    ASSERT_TRUE(Read(t, R"({"tid":"1","pid":"2","name":"n","events":[)"
                        R"({"time":"0830007F","value":"1","mode":"3"},{"time":"0830007F","value":"1"}]})"));
    EXPECT_TRUE(t.enable());
    EXPECT_EQ(t.EventsCount(), 1);
    auto list = t.GetEvent(8, 30, 0, 0x7F);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->hour(), 8);
    EXPECT_EQ(list[0]->minutes(), 30);
    EXPECT_EQ(list[0]->seconds(), 0);
    EXPECT_EQ(list[0]->daysMask(), 0x7F);
    EXPECT_EQ(t.ToString().find("mode"), std::string::npos);

    ASSERT_TRUE(Read(t, R"({"tid":"1","pid":"2","name":"n","enable":"0","events":[]})"));
    EXPECT_FALSE(t.enable());
    EXPECT_NE(t.ToString().find(R"("enable":"0")"), std::string::npos);

    // The only event of a key removed by object: the key stays, without an entry.
    auto e = t.AddEvent(9, 0, 0, 0x81, "x");
    t.RemoveEvent(e);
    // The count is of keys, so the emptied 9:00 key is still counted while the text below shows no
    // trace of it.
    EXPECT_EQ(t.EventsCount(), 1);
    EXPECT_TRUE(t.GetEvent(9, 0, 0, 0x81).empty());
    EXPECT_EQ(t.ToString(), R"({"tid":"1","name":"n","enable":"0","pid":"2","events":[]})");
    t.AddEvent(10, 0, 0, 0x81, "y");
    EXPECT_EQ(t.ToString(),
              R"({"tid":"1","name":"n","enable":"0","pid":"2","events":[{"time":"10000081","value":"y"}]})");
    // Removal by time takes the key itself: of the empty 9:00 key and the 10:00 key, one is left.
    t.RemoveEvent(9, 0, 0, 0x81);
    EXPECT_EQ(t.EventsCount(), 1);
}

TEST(kplTimerWeek, BadObjectsLogTheErrorAndTheObjectAndLeaveAFlaggedEmptyTimer) {
    struct Case {
        const char* name;
        const char* json;
        const char* logged;
        std::uint32_t tid;
        std::uint32_t pid;
    };
    // A tid of 50 means that the read failed before it replaced the old one, and pid 0 that it did
    // not get as far as the pid. 4294967296 is 2 to the power 32, one more than a 32-bit unsigned
    // tid can hold; it is refused and not wrapped round to 0.
    const std::vector<Case> cases = {
        {"missing tid", R"({"pid":"2","name":"n","events":[]})", "Invalid tid variable", 50, 0},
        {"missing name", R"({"tid":"1","pid":"2","events":[]})", "Invalid id variable", 1, 2},
        {"seven-character time", R"({"tid":"1","pid":"2","name":"n","events":[{"time":"0830007","value":"1"}]})",
         "Invalid time variable", 1, 2},
        {"non-array events", R"({"tid":"1","pid":"2","name":"n","events":"none"})", "Invalid events variable", 1, 2},
        {"missing events", R"({"tid":"1","pid":"2","name":"n"})", "Invalid events variable", 1, 2},
        {"enable no number", R"({"tid":"1","pid":"2","name":"n","enable":"yes","events":[]})", "enable", 1, 2},
        {"tid too large", R"({"tid":"4294967296","pid":"2","name":"n","events":[]})", "tid", 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kplTimerWeek t("old", 50, true);
        t.AddEvent(1, 0, 0, 0x80, "old");
        tavtest::LogCapture log;
        EXPECT_FALSE(Read(t, c.json));
        EXPECT_EQ(t.EventsCount(), 0);
        EXPECT_EQ(t.tid(), c.tid);
        EXPECT_EQ(t.pid(), c.pid);
        auto lines = log.Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        // The timer was given the parsed object, not the text, so this line is that object written
        // out again. A new case has to be spelt just as the library writes it, without extra
        // blanks, or the comparison fails.
        EXPECT_EQ(lines[1], c.json);
    }
}

TEST(kplTimerWeekCollection, WritesReadsAndDropsModes) {
    kplTimerWeekCollection c;
    // The last argument marks the default timer, not an enabled one: Garden gets false and is
    // still written with enable "1".
    EXPECT_NE(c.AddTimerWeek("Default", 3, true), nullptr);
    auto* t = c.AddTimerWeek("Garden", 4, false);
    t->AddEvent(6, 0, 0, 0x80, "1");
    // The name alone is enough for a refusal, although tid 5 is not in use.
    EXPECT_EQ(c.AddTimerWeek("Garden", 5, false), nullptr);
    // Gives its number to the timers already in the collection, which is why both show pid 12
    // below.
    c.SetParameterID(12);
    const char* text =
        R"({"timers":[{"tid":"3","name":"Default","enable":"1","pid":"12","events":[]},)"
        R"({"tid":"4","name":"Garden","enable":"1","pid":"12","events":[{"time":"06000080","value":"1"}]}]})";
    EXPECT_EQ(c.ToString(), text);
    EXPECT_EQ(c.TimerWeekCount(), 2);
    EXPECT_TRUE(c.IsDefaultTimerWeek(0));

    kplTimerWeekCollection back;
    // Garden has no enable here and its event has a mode. With enable read as 1 and the mode
    // dropped, the result is the same text as c's.
    ASSERT_TRUE(back.BuildFromJsonData(
        R"({"timers":[{"tid":"3","name":"Default","enable":"1","pid":"12","events":[]},)"
        R"({"tid":"4","name":"Garden","pid":"12","events":[{"time":"06000080","value":"1","mode":"2"}]}]})"));
    EXPECT_EQ(back.ToString(), text);

    kplTimerWeekCollection copy(c);
    EXPECT_EQ(copy.ToString(), text);
    // The default mark does not come along with a copy, and the text does not contain it either.
    EXPECT_FALSE(copy.IsDefaultTimerWeek("Default"));

    tavtest::LogCapture log;
    // The tids differ, so it is the repeated name that fails the read. The first A and the timers
    // read earlier are gone as well.
    EXPECT_FALSE(back.BuildFromJsonData(R"({"timers":[{"tid":"3","name":"A","pid":"1","events":[]},)"
                                        R"({"tid":"4","name":"A","pid":"1","events":[]}]})"));
    EXPECT_EQ(back.TimerWeekCount(), 0);
    EXPECT_TRUE(log.Contains("Duplicate timer name"));
}

TEST(kplTimerWeekCollectionCalendar, CopiesReassignsAndEmptiesOnAnEmptyText) {
    kplTimerWeekCollection c;
    c.AddTimerWeek("Default", 3, true);
    c.AddTimerWeek("Holiday", 4, false);
    c.AddTimerWeek("Week", 5, false);
    // The calendar takes its timers from the collection and leaves out the default one, so two of
    // the three remain.
    kplTimerWeekCollectionCalendar cal(c);
    EXPECT_EQ(cal.TimerWeekCount(), 2);
    EXPECT_EQ(cal.GetAllTimersWeekNames(), (std::vector<std::string>{"Holiday", "Week"}));
    cal.SetTimerDay(4, 2021, 3, 5);
    cal.SetTimerDay(5, 2021, 3, 6);
    // A day belongs to one timer at a time, so timer 4 ends up empty. Timer 5 lists its days in
    // the order they were set, not by date. A day is written as year * 10000 + month * 100 + day:
    // 2021, 3, 5 gives 20210305.
    cal.SetTimerDay(5, 2021, 3, 5); // moves
    const char* text = R"({"timers":[{"tid":"4","days":[]},{"tid":"5","days":[20210306,20210305]}]})";
    EXPECT_EQ(cal.ToString(), text);

    kplTimerWeekCollectionCalendar copy(cal);
    EXPECT_EQ(copy.ToString(), text);
    EXPECT_EQ(copy.GetTimers(), cal.GetTimers());

    kplTimerWeekCollectionCalendar back(c);
    // A day may be given as text or as a number. Timer 4 is not mentioned, yet the output still
    // names it with an empty list, since the timers come from c.
    ASSERT_TRUE(back.BuildDaysFromJsonData(R"({"timers":[{"tid":"5","days":["20210306",20210305]}]})"));
    EXPECT_EQ(back.ToString(), text);

    tavtest::LogCapture log;
    // A text that cannot be parsed fails the call and still clears the days cal held; the copy
    // made earlier keeps its two.
    EXPECT_FALSE(cal.BuildDaysFromJsonData(""));
    EXPECT_TRUE(cal.GetTimerDays(5).empty());
    EXPECT_TRUE(log.Contains("Json Parse"));
    EXPECT_EQ(copy.GetTimerDays(5).size(), 2u);
}
