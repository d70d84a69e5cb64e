#include "scene/SceneWeekTimerCollection.h"
#include "scene/SceneWeekTimerCollectionCalendar.h"

#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using kpl::Ruvo::SceneWeekTimer;
using kpl::Ruvo::SceneWeekTimerCollection;
using kpl::Ruvo::SceneWeekTimerCollectionCalendar;
using namespace std::chrono;

namespace {

const char* kCollectionText =
    R"({"timers":[)"
    R"({"tid":"7","name":"Default","enable":"1","pid":"345","events":[{"time":"06000080","value":"1","mode":"0"}]},)"
    R"({"tid":"8","name":"Holiday","enable":"0","pid":"345","events":[]},)"
    R"({"tid":"9","name":"Week","enable":"1","pid":"345","events":[{"time":"0730001F","value":"2","mode":"1"},)"
    R"({"time":"0730001F","value":"3","mode":"0"}]}]})";

SceneWeekTimerCollection MakeCollection() {
    SceneWeekTimerCollection c;
    c.AddTimerWeek("Default", 7, true)->AddEvent(6, 0, 0, 0x80, 0, "1");
    c.AddTimerWeek("Holiday", 8, false)->set_enable(false);
    auto* week = c.AddTimerWeek("Week", 9, false);
    week->AddEvent(7, 30, 0, 0x1F, 1, "2");
    week->AddEvent(7, 30, 0, 0x1F, 0, "3");
    c.SetParameterID(345);
    return c;
}

} // namespace

TEST(SceneWeekTimerCollection, WritesAndReadsBackTheExactText) {
    SceneWeekTimerCollection c = MakeCollection();
    EXPECT_EQ(c.ToString(), kCollectionText);

    SceneWeekTimerCollection back;
    ASSERT_TRUE(back.BuildFromJsonData(kCollectionText));
    EXPECT_EQ(back.ToString(), kCollectionText);
    EXPECT_EQ(back.GetAllTimersWeekNames(), (std::vector<std::string>{"Default", "Holiday", "Week"}));
    EXPECT_EQ(back.GetAllTimersWeekIDs(), (std::vector<std::uint32_t>{7, 8, 9}));
    EXPECT_EQ(SceneWeekTimerCollection().ToString(), R"({"timers":[]})");
}

TEST(SceneWeekTimerCollection, AddsLooksUpAndKnowsItsDefaultTimer) {
    SceneWeekTimerCollection c = MakeCollection();
    EXPECT_EQ(c.AddTimerWeek("Week", 99, true), nullptr);
    EXPECT_EQ(c.timerWeekCount(), 3);
    EXPECT_EQ(c.GetDefaultTimerID(), 7u);

    EXPECT_TRUE(c.IsDefaultTimerWeek("Default"));
    EXPECT_TRUE(c.IsDefaultTimerWeek(c.GetTimerWeekByName("Default")));
    EXPECT_TRUE(c.IsDefaultTimerWeek(0));
    EXPECT_FALSE(c.IsDefaultTimerWeek(1));
    EXPECT_FALSE(c.IsDefaultTimerWeek(3));
    EXPECT_FALSE(c.IsDefaultTimerWeek("default"));

    EXPECT_EQ(c.GetTimerWeekByIndex(2)->name(), "Week");
    EXPECT_EQ(c.GetTimerWeekByIndex(3), nullptr);
    EXPECT_EQ(c.GetTimerWeekByIndex(-1), nullptr);
    EXPECT_EQ(c.GetTimerWeekByID(8)->name(), "Holiday");
    EXPECT_EQ(c.GetTimerWeekByID(1), nullptr);
    EXPECT_EQ(c.GetTimerWeekByName("nope"), nullptr);

    c.RemoveTimerWeek("Holiday");
    c.RemoveTimerWeek("nope");
    EXPECT_EQ(c.GetAllTimersWeekNames(), (std::vector<std::string>{"Default", "Week"}));
    EXPECT_NE(c.AddTimerWeek("Holiday", 8, false), nullptr); // the name is free again
    c.DeleteAllTimersWeek();
    EXPECT_EQ(c.timerWeekCount(), 0);
    EXPECT_EQ(c.GetDefaultTimerID(), 7u); // the default stays
}

TEST(SceneWeekTimerCollection, CopyIsDeepButLeavesTheDefaultBehind) {
    SceneWeekTimerCollection c = MakeCollection();
    SceneWeekTimerCollection copy(&c);
    EXPECT_EQ(copy.ToString(), c.ToString());
    EXPECT_FALSE(copy.IsDefaultTimerWeek("Default"));
    EXPECT_EQ(copy.GetDefaultTimerID(), 0u);
    copy.SetParameterID(1);
    copy.GetTimerWeekByName("Week")->DeleteAllEvents();
    EXPECT_EQ(c.ToString(), kCollectionText);
    EXPECT_EQ(SceneWeekTimerCollection(nullptr).timerWeekCount(), 0);
}

TEST(SceneWeekTimerCollection, AnyFailureEmptiesTheCollectionAndReportsIt) {
    struct Case {
        const char* name;
        const char* json;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"no timers", R"({"timer":[]})", "Invalid timers variable"},
        {"timers no array", R"({"timers":{}})", "Invalid timers variable"},
        {"duplicate name",
         R"({"timers":[{"tid":"1","pid":"0","name":"A","events":[]},{"tid":"2","pid":"0","name":"A","events":[]}]})",
         "Duplicate timer name"},
        // A timer that does not read is never kept half-read (it logs its own error too).
        {"half-read timer",
         R"({"timers":[{"tid":"1","pid":"0","name":"A","events":[]},)"
         R"({"tid":"2","pid":"0","name":"B","events":[{"time":"0730008","value":"1","mode":"0"}]}]})",
         "Invalid timer at index 1"},
        {"timer no object", R"({"timers":[{"tid":"1","pid":"0","name":"A","events":[]},5]})",
         "Invalid timer at index 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneWeekTimerCollection col = MakeCollection();
        tavtest::LogCapture log;
        EXPECT_FALSE(col.BuildFromJsonData(c.json));
        EXPECT_EQ(col.timerWeekCount(), 0);
        EXPECT_TRUE(log.Contains(c.logged));
    }
    SceneWeekTimerCollection col = MakeCollection();
    tavtest::LogCapture log;
    EXPECT_FALSE(col.BuildFromJsonData("[1,2]"));
    EXPECT_EQ(col.timerWeekCount(), 0);
    EXPECT_FALSE(col.BuildFromJsonData("{"));
    EXPECT_TRUE(log.Contains("Json Parse"));
}

TEST(SceneWeekTimerCollectionCalendar, TakesTheNonDefaultTimersAndWritesDaysAsNumbers) {
    SceneWeekTimerCollection c = MakeCollection();
    SceneWeekTimerCollectionCalendar cal(c);
    EXPECT_EQ(cal.timerWeekCount(), 2);
    EXPECT_EQ(cal.GetAllWeekTimersNames(), (std::vector<std::string>{"Holiday", "Week"}));
    EXPECT_EQ(cal.GetWeekTimerNameByIndex(1), "Week");
    EXPECT_EQ(cal.GetWeekTimerNameByIndex(-1), "");
    EXPECT_EQ(cal.GetWeekTimerNameByIndex(2), "");

    cal.SetTimerDay(8, 2021, 3, 5);
    cal.SetTimerDay(8, 2021, 12, 24);
    cal.SetTimerDay(8, 2021, 3, 5); // already there
    cal.SetTimerDay(7, 2021, 3, 6); // the default timer is unknown here
    cal.SetTimerDayByIndex(1, 2022y / January / 31d);
    cal.SetTimerDayByIndex(2, 2022y / February / 1d); // outside the range
    const char* text = R"({"timers":[{"tid":"8","days":[20210305,20211224]},{"tid":"9","days":[20220131]}]})";
    EXPECT_EQ(cal.ToString(), text);
    EXPECT_EQ(cal.GetTimerDays(8), (std::vector<std::string>{"20210305", "20211224"}));
    EXPECT_EQ(cal.GetTimerDaysByIndex(0), (std::vector<year_month_day>{2021y / March / 5d, 2021y / December / 24d}));
    EXPECT_TRUE(cal.GetTimerDaysByIndex(5).empty());
    EXPECT_TRUE(cal.GetTimerDays(7).empty());

    // Read back from numbers and from strings alike.
    SceneWeekTimerCollectionCalendar fromNumbers(c), fromStrings(c);
    ASSERT_TRUE(fromNumbers.BuildDaysFromJsonData(text));
    EXPECT_EQ(fromNumbers.ToString(), text);
    ASSERT_TRUE(fromStrings.BuildDaysFromJsonData(
        R"({"timers":[{"tid":8,"days":["20210305","",20211224]},{"tid":"9","days":["20220131"]},)"
        R"({"tid":"7","days":[20200101]},"skipped",{"tid":"8"}]})"));
    EXPECT_EQ(fromStrings.ToString(), text);

    SceneWeekTimerCollectionCalendar copy(cal);
    cal.RemoveAllDays();
    EXPECT_EQ(cal.ToString(), R"({"timers":[{"tid":"8","days":[]},{"tid":"9","days":[]}]})");
    EXPECT_EQ(copy.ToString(), text);
    cal.RemoveAllTimers();
    EXPECT_EQ(cal.ToString(), R"({"timers":[]})");
}

TEST(SceneWeekTimerCollectionCalendar, AReassignedDateLeavesTheEarlierTimer) {
    SceneWeekTimerCollectionCalendar cal;
    cal.AddTimer(1, "A");
    cal.AddTimer(2, "B");
    cal.AddTimer(1, "A2"); // renames only
    EXPECT_EQ(cal.timerWeekCount(), 2);
    EXPECT_EQ(cal.GetWeekTimerNameByIndex(0), "A2");
    cal.SetTimerDay(1, 2021, 3, 5);
    cal.SetTimerDay(1, 2021, 3, 6);
    cal.SetTimerDay(2, 2021, 3, 5);
    EXPECT_EQ(cal.GetTimerDays(1), (std::vector<std::string>{"20210306"}));
    EXPECT_EQ(cal.GetTimerDays(2), (std::vector<std::string>{"20210305"}));
    EXPECT_EQ(cal.ToString(), R"({"timers":[{"tid":"1","days":[20210306]},{"tid":"2","days":[20210305]}]})");

    // The same holds when the server's text names a date twice.
    ASSERT_TRUE(
        cal.BuildDaysFromJsonData(R"({"timers":[{"tid":"1","days":[20210101]},{"tid":"2","days":[20210101]}]})"));
    EXPECT_TRUE(cal.GetTimerDays(1).empty());
    EXPECT_EQ(cal.GetTimerDays(2), (std::vector<std::string>{"20210101"}));
}

TEST(SceneWeekTimerCollectionCalendar, BadDaysLeaveNoDatesAndAnEmptyTextChangesNothing) {
    SceneWeekTimerCollectionCalendar cal;
    cal.AddTimer(1, "A");
    cal.SetTimerDay(1, 2021, 3, 5);
    EXPECT_TRUE(cal.BuildDaysFromJsonData(""));
    EXPECT_EQ(cal.GetTimerDays(1).size(), 1u);

    struct Case {
        const char* name;
        const char* json;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"no tid", R"({"timers":[{"tid":"1","days":[20210306]},{"days":[20210307]}]})", "tid not found"},
        {"short date", R"({"timers":[{"tid":"1","days":[2021030]}]})", "Invalid date"},
        {"letters", R"({"timers":[{"tid":"1","days":["2021ab05"]}]})", "Invalid number"},
        {"days no array", R"({"timers":[{"tid":"1","days":20210305}]})", "Invalid days variable"},
        {"no timers", R"({"days":[]})", "Invalid timers variable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cal.SetTimerDay(1, 2021, 3, 5);
        tavtest::LogCapture log;
        EXPECT_FALSE(cal.BuildDaysFromJsonData(c.json));
        EXPECT_TRUE(cal.GetTimerDays(1).empty());
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST(SceneWeekTimerCollectionCalendar, OddDatesStayReadableAndValidJson) {
    SceneWeekTimerCollectionCalendar cal;
    cal.AddTimer(1, "A");
    cal.SetTimerDay(1, 999, 1, 2);    // a key with a leading zero stays a string
    cal.SetTimerDay(1, 2021, 13, 40); // no real date: kept, but not handed out as one
    cal.SetTimerDay(1, 10000, 1, 1);  // no room for five digits of year
    EXPECT_EQ(cal.ToString(), R"({"timers":[{"tid":"1","days":["09990102",20211340]}]})");
    EXPECT_EQ(cal.GetTimerDaysByIndex(0), (std::vector<year_month_day>{999y / January / 2d}));

    SceneWeekTimerCollectionCalendar back;
    back.AddTimer(1, "A");
    ASSERT_TRUE(back.BuildDaysFromJsonData(cal.ToString()));
    EXPECT_EQ(back.ToString(), cal.ToString());
}
