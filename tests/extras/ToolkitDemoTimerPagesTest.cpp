// The toolkit demo's timer and event pages on the fake clock with scripted input and a
// fixed local date: the event editor's report, the summary line and its editor, the
// weekly timer panel kept in step with its week-timer model, and the year timer
// calendar written back to its timer calendar. The models' JSON texts the pages log are
// compared with models the test builds the same way.
#include "tests/extras/ToolkitDemoTestSupport.h"

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "scene/SceneWeekTimer.h"
#include "scene/SceneWeekTimerCollection.h"
#include "scene/SceneWeekTimerCollectionCalendar.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dYearTimerCalendarProController.h"
#include "toolkit/time/kplGui3dEventPro.h"
#include "toolkit/time/kplGui3dEventSummaryProController.h"
#include "toolkit/time/kplGui3dTimerProController.h"
#include "toolkit/time/kplGui3dYearCalendarProController.h"
#include "toolkit/time/kplIGui3dEventSummaryProController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace demo_test;
using kpl::Ruvo::SceneWeekTimer;
using kpl::Ruvo::SceneWeekTimerCollection;
using kpl::Ruvo::SceneWeekTimerCollectionCalendar;
using platform::DateTime;

// Opens one demo page per test in a world stepped by hand, clicks its controls through input
// scripts, and compares the logged lines and the controls' state with what the models should hold.
// Build makes the page and runs its fades; each later click is scripted for the next frame, so
// results can be read only after the frames that follow it. The wall clock stands at a fixed
// Thursday, which decides the day the panel shows and the dates the calendar hands out. The panel
// tests keep a second collection beside the page's and must mirror the net effect of their clicks
// in it before the texts are compared.
DateTime Local(int year, int month, int day, int hour = 0, int minute = 0) {
    return DateTime::FromParts(year, month, day, hour, minute, 0, 0, DateTime::Kind::Local).value();
}

// The demo timers as the pages make them.
SceneWeekTimerCollection DemoTimers() {
    // The order of these calls fixes the index of each timer on the weekly panel: Weekly is 0,
    // Summer 1, up to Special at 4. The panel tests look names up by that index and switch to
    // Summer with 1, so a timer inserted in the middle would shift them.
    SceneWeekTimerCollection timers;
    timers.AddTimerWeek("Weekly", 1000, true);
    timers.AddTimerWeek("Summer", 1001, false);
    timers.AddTimerWeek("Winter", 1002, false);
    timers.AddTimerWeek("Holiday", 1003, false);
    timers.AddTimerWeek("Special", 1004, false);
    return timers;
}

// The text comes from the model's own ToString, so the tests check which values are logged and do
// not depend on how an event is written. The casts narrow each number to a byte, and a mask of
// 0xFF still fits.
std::string EventText(int hour, int minutes, int mask, const char* value) {
    return SceneWeekTimer::Event(static_cast<std::uint8_t>(hour), static_cast<std::uint8_t>(minutes), 0,
                                 static_cast<std::uint8_t>(mask), 0, value)
        .ToString();
}

class ToolkitDemoTimerPagesTest : public ToolkitDemoTest {
protected:
    // The clock is set before a test builds its page, because the panel and the calendar take
    // today's date while they are created. The time is given in local parts and converted to Unix
    // milliseconds, so it reads 09:41 local time.
    void SetUp() override {
        ToolkitDemoTest::SetUp();
        // Thursday 30 May 2024, 09:41: the next three days run into June
        clock.SetWall(
            std::chrono::system_clock::time_point(std::chrono::milliseconds(Local(2024, 5, 30, 9, 41).ToUnixMs())));
        platform::SetDefaultClock(&clock);
    }
    // The base tear-down goes first, so the scene and the world are destroyed while the default
    // clock is still installed. The pointer is then cleared because the clock is a member of the
    // fixture and would dangle once the test object is gone.
    void TearDown() override {
        ToolkitDemoTest::TearDown();
        platform::SetDefaultClock(nullptr);
    }
    template <class C>
    C* Build(const char* page) {
        // The checks below are EXPECT because ASSERT cannot be used in a function that returns a
        // value. A page of another type makes the cast give null, so each caller has to assert the
        // result before using it.
        kpl_gui_demo& d = Begin({page});
        EXPECT_FALSE(d.setUpFailed()) << page;
        auto* built = dynamic_cast<C*>(d.oBase());
        EXPECT_NE(nullptr, built) << page;
        // Eight steps at the default 0.125 s are one second of fake time, and cost no real
        // waiting.
        Frames(8); // the fades in
        return built;
    }
    // The lines logged from `from` on.
    std::vector<std::string> Since(std::size_t from) const {
        const auto lines = log.Lines();
        // The start is clamped to the current number of lines, so a log cleared after the count
        // was taken gives an empty list and not an iterator past the end.
        return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
    }
    // The editor's back (confirm) and delete buttons, then the fade out.
    void Back(kplIGui3dEventProController& editor) {
        Click(*editor.titleBar()->buttonLeft());
        Frames(8);
    }
    void Delete(kplIGui3dEventProController& editor) {
        Click(*editor.titleBar()->buttonRight());
        Frames(8);
    }
};

// ---- the event editor

TEST_F(ToolkitDemoTimerPagesTest, TheEditorReportsItsDaysAndTimeOnBackAndHides) {
    auto* editor = Build<kplIGui3dEventProController>("create_event");
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ("Special", editor->titleBar()->label());
    EXPECT_TRUE(editor->item()->isActive());
    // The capture has been running since the fixture was made. Clearing it here leaves only the
    // lines of the click, which matters because the whole list is compared and one extra line
    // would fail.
    log.Clear();
    Back(*editor);
    Frames(8);
    EXPECT_EQ((std::vector<std::string>{"Back and Save to previous window", "Every MO TU WE TH FR at 07:30"}),
              log.Lines());
    EXPECT_FALSE(editor->item()->isActive());

    // Bit 0 of the mask is Monday and bit 6 is Sunday, and the names come out in that order. So
    // 0x41 (bits 0 and 6) gives MO SU, 0x14 (bits 2 and 4) gives WE FR, and an empty mask leaves
    // no name and just one space before "at".
    struct Case {
        int mask, hours, minutes;
        const char* line;
    } cases[] = {
        {0, 7, 30, "Every at 07:30"},
        {0x7F, 0, 5, "Every MO TU WE TH FR SA SU at 00:05"},
        {0x41, 23, 59, "Every MO SU at 23:59"},
        {0x14, 12, 0, "Every WE FR at 12:00"},
    };
    for (const Case& c : cases) {
        editor->set_maskDays(c.mask);
        editor->set_hours(static_cast<std::uint8_t>(c.hours));
        editor->set_minutes(static_cast<std::uint8_t>(c.minutes));
        log.Clear();
        // The first Back has already hidden the editor, so the callback is invoked directly and
        // not through a click. It reports the editor's current values at once, and no frames are
        // needed before the log is read.
        editor->onBackCallback()(editor);
        EXPECT_EQ((std::vector<std::string>{"Back and Save to previous window", c.line}), log.Lines()) << c.mask;
    }
}

// The full list is compared, so the test also fails if deleting runs the back handler and reports
// the days and time as well.
TEST_F(ToolkitDemoTimerPagesTest, TheEditorsDeleteLogsAndHides) {
    auto* editor = Build<kplIGui3dEventProController>("create_event");
    ASSERT_NE(nullptr, editor);
    log.Clear();
    Delete(*editor);
    Frames(8);
    EXPECT_EQ(std::vector<std::string>{"Delete this Event"}, log.Lines());
    EXPECT_FALSE(editor->item()->isActive());
}

// ---- the summary line

TEST_F(ToolkitDemoTimerPagesTest, ATapOnTheTimeOpensTheEditorWithTheLinesEventAndBackCopiesItBack) {
    auto* line = Build<kplIGui3dEventSummaryProController>("create_event_summary");
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(9, line->hours());
    EXPECT_EQ(0, line->minutes());
    // 21 is 16 + 4 + 1, bits 0, 2 and 4: Monday, Wednesday and Friday.
    EXPECT_EQ(21, line->maskDays());
    EXPECT_FALSE(line->disable());
    kplIGui3dEventProController* editor = nullptr;
    // The page's base control is the summary line, so the editor has to be found by walking the
    // world's objects for its shell component. It exists from the start but is inactive.
    for (engine::SceneObject* o : world->objects())
        if (auto* shell = o->GetComponent<kplGui3dEventPro>()) editor = shell->kplController();
    ASSERT_NE(nullptr, editor);
    EXPECT_FALSE(editor->item()->isActive()) << "the editor waits for a tap";

    auto* concrete = dynamic_cast<kplGui3dEventSummaryProController*>(line);
    ASSERT_NE(nullptr, concrete);
    log.Clear();
    Click(*concrete->timeBox());
    Frames(8);
    EXPECT_EQ(std::vector<std::string>{"Edit Current Time"}, log.Lines());
    ASSERT_TRUE(editor->item()->isActive());
    EXPECT_EQ(9, editor->hours());
    EXPECT_EQ(0, editor->minutes());
    EXPECT_EQ(21, editor->maskDays());

    // the editor changed, then back: the line takes its values
    editor->set_hours(18);
    editor->set_minutes(45);
    // 0x60 is Saturday and Sunday, which shares no bit with the 21 the line started with. A mask
    // that was merged and not replaced would therefore show up below.
    editor->set_maskDays(0x60);
    log.Clear();
    Back(*editor);
    Frames(8);
    EXPECT_EQ((std::vector<std::string>{"Back and Save to previous window", "Every SA SU at 18:45"}), log.Lines());
    EXPECT_EQ(18, line->hours());
    EXPECT_EQ(45, line->minutes());
    EXPECT_EQ(0x60, line->maskDays());
    EXPECT_FALSE(editor->item()->isActive());
    EXPECT_TRUE(line->item()->isActive());

    // the value button logs its new state and shows it with the skin's switch pictures
    const kplIGui3dMesh* value = line->valueController()->item()->mesh();
    // A picture counts as shown when the mesh uses the atlas's own texture and its offset equals
    // the z and w parts of the named cell. The x and y parts are not compared. The mesh pointer is
    // taken once, so the clicks must change the same mesh.
    const auto shows = [&](const char* cell) {
        const auto icons = kpl::Stage::Gui::System::skin()->icons();
        const engine::Vector4 c = icons->Get(cell);
        return value->texture() == icons->texture() && value->textureOffset() == engine::Vector2{c.z, c.w};
    };
    EXPECT_TRUE(shows("switch_off"));
    log.Clear();
    Click(*line->valueController());
    EXPECT_TRUE(shows("switch_on"));
    Click(*line->valueController());
    EXPECT_TRUE(shows("switch_off"));
    EXPECT_EQ((std::vector<std::string>{"Edit Current Value True", "Edit Current Value False"}), log.Lines());

    // delete in the editor hides both
    Click(*concrete->timeBox());
    Frames(8);
    // Opening the editor has just logged "Edit Current Time" again. Clearing after it leaves the
    // delete line alone for the comparison.
    log.Clear();
    Delete(*editor);
    Frames(8);
    EXPECT_EQ(std::vector<std::string>{"Delete this Event"}, log.Lines());
    EXPECT_FALSE(editor->item()->isActive());
    EXPECT_FALSE(line->item()->isActive());
}

// ---- the weekly timer panel

class ToolkitDemoTimerPanelTest : public ToolkitDemoTimerPagesTest {
protected:
    // The pointer leads into the expected collection, so each change made through it appears in
    // the text that ExpectModelOnBack compares.
    void SetUp() override {
        ToolkitDemoTimerPagesTest::SetUp();
        weekly = expected.GetTimerWeekByName("Weekly");
        // This mirrors the one event the page starts with. The low seven bits of the mask are the
        // days and bit 7 (0x80) is set while the event is enabled: 0xFF is every day and on, 0x7F
        // is every day and off.
        weekly->AddEvent(0, 0, 0, 0xFF, 0, "1");
    }
    // Returns null if the page gave no such panel. The editor can stay null on its own when no
    // shell is found, so tests that use it check it separately.
    kplGui3dTimerProController* BuildPanel() {
        panel = Build<kplGui3dTimerProController>("create_timer");
        if (!panel) return nullptr;
        for (engine::SceneObject* o : world->objects())
            if (auto* shell = o->GetComponent<kplGui3dEventPro>()) editor = shell->kplController();
        return panel;
    }
    // The panel's lines as "hh:mm mask enabled".
    std::vector<std::string> Lines() const {
        // The numbers are not padded and the mask is decimal with the enabled bit included: 21:05
        // on Thursday (0x88) reads "21:5 136 on". The last word comes from disable(), so it is
        // checked independently of that bit.
        std::vector<std::string> out;
        for (kplIGui3dEventSummaryProController* l : panel->lines())
            out.push_back(std::to_string(l->hours()) + ":" + std::to_string(l->minutes()) + " " +
                          std::to_string(l->maskDays()) + (l->disable() ? " off" : " on"));
        return out;
    }
    // A new event through the panel's add button and its editor.
    void AddThroughEditor(int mask, int hours, int minutes) {
        // On the panel the right title button adds an event, while on the editor the button in the
        // same place deletes one.
        Click(*panel->titleBar()->buttonRight());
        // ASSERT leaves only this helper, not the test that called it, so a missing editor is
        // reported here and the caller's later checks fail in turn.
        ASSERT_TRUE(editor && editor->item()->isActive());
        editor->set_maskDays(mask);
        editor->set_hours(static_cast<std::uint8_t>(hours));
        editor->set_minutes(static_cast<std::uint8_t>(minutes));
        Back(*editor);
    }
    // Back on the panel: the logged collection, which must be the expected one.
    void ExpectModelOnBack() {
        // The count is taken before the click so that earlier log lines can stay. The text covers
        // all five timers, so an edit that landed in the wrong timer is caught too. The click also
        // closes the panel, which makes this the last step of a test.
        const std::size_t from = log.Lines().size();
        Click(*panel->titleBar()->buttonLeft());
        EXPECT_EQ((std::vector<std::string>{"Back and close timer setting...", expected.ToString()}), Since(from));
    }

    SceneWeekTimerCollection expected = DemoTimers();
    SceneWeekTimer* weekly = nullptr;
    kplGui3dTimerProController* panel = nullptr;
    kplIGui3dEventProController* editor = nullptr;
};

TEST_F(ToolkitDemoTimerPanelTest, CreationLogsTheTimerAndTwoRebuildsOfTheWeeklyEvent) {
    ASSERT_NE(nullptr, BuildPanel());
    const std::string weeklyEvent = EventText(0, 0, 0xFF, "1");
    // Days count from Monday as 0, so the second rebuild is for 3, the Thursday of the fake clock.
    // Each rebuild logs every listed event twice, and the weekly event is listed for both days
    // because its mask covers the whole week. The log is not cleared first, so nothing else may be
    // logged during creation.
    EXPECT_EQ((std::vector<std::string>{"Timer Changed: 0", "Rebuild/Change Day: 0", weeklyEvent, weeklyEvent,
                                        "Rebuild/Change Day: 3", weeklyEvent, weeklyEvent}),
              log.Lines());
    EXPECT_EQ(3, panel->currentDay());
    EXPECT_EQ(0, panel->currentTimer());
    EXPECT_EQ(std::vector<std::string>{"0:0 255 on"}, Lines());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(expected.GetTimerWeekByIndex(i)->name(), panel->GetTimerName(i));
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ("Week Timer Event", editor->titleBar()->label());
    EXPECT_FALSE(editor->item()->isActive());
    ExpectModelOnBack();
}

TEST_F(ToolkitDemoTimerPanelTest, DisablingALineReplacesItsEventWithoutARebuild) {
    ASSERT_NE(nullptr, BuildPanel());
    kplIGui3dEventSummaryProController* line = panel->lines().at(0);
    log.Clear();
    Click(*dynamic_cast<kplGui3dEventSummaryProController*>(line)->enableToggle());
    EXPECT_TRUE(line->disable());
    EXPECT_EQ(std::vector<std::string>{"State event change to " + EventText(0, 0, 0x7F, "1")}, log.Lines());
    // Setting the state in code must report just as the click did, so only the last line is
    // compared here.
    line->set_disable(false);
    EXPECT_EQ(std::vector<std::string>{"State event change to " + EventText(0, 0, 0xFF, "1")},
              std::vector<std::string>{log.Lines().back()});
    // No rebuild line and the same object in the list show that the event is replaced in place. A
    // rebuild makes new line objects, so after one the lines have to be fetched from the panel
    // again.
    EXPECT_TRUE(Matching("Rebuild/Change Day").empty());
    ASSERT_EQ(1u, panel->lines().size());
    EXPECT_EQ(line, panel->lines()[0]) << "the same line";

    // a rebuild makes the disabled line again; its state report comes before the link
    // and changes nothing
    line->set_disable(true);
    log.Clear();
    panel->set_currentDay(4);
    const std::string off = EventText(0, 0, 0x7F, "1");
    EXPECT_EQ((std::vector<std::string>{"Rebuild/Change Day: 4", off, off}), log.Lines());
    EXPECT_EQ(std::vector<std::string>{"0:0 127 off"}, Lines());
    // The mirror swaps its only event for one without bit 7, which is all that disabling changes:
    // the days, time and value stay as they were.
    weekly->DeleteAllEvents();
    weekly->AddEvent(0, 0, 0, 0x7F, 0, "1");
    ExpectModelOnBack();
}

TEST_F(ToolkitDemoTimerPanelTest, AnEventForAnotherDayIsListedOnThatDayOnlyAndTwinsAreBothKept) {
    ASSERT_NE(nullptr, BuildPanel());
    ASSERT_NE(nullptr, editor);
    log.Clear();
    AddThroughEditor(0x02, 6, 15); // Tuesday, while Thursday is shown
    EXPECT_EQ("Show summary for new event setting...", log.Lines().at(0));
    // The editor hands over days only. The panel sets the enabled bit, turning 0x02 into 0x82, and
    // gives a new event the value "0".
    EXPECT_EQ(1u, log.Count("Add event " + EventText(6, 15, 0x82, "0")));
    // Adding rebuilds the shown day even though the Tuesday event does not belong to it, which is
    // why Thursday's list still has one line.
    EXPECT_EQ(std::vector<std::string>{"Rebuild/Change Day: 3"}, Matching("Rebuild/Change Day"));
    EXPECT_EQ(std::vector<std::string>{"0:0 255 on"}, Lines());
    AddThroughEditor(0x02, 6, 15);
    // The log was not cleared between the two adds, so the count runs on from 1 to 2.
    EXPECT_EQ(2u, log.Count("Add event " + EventText(6, 15, 0x82, "0")));

    panel->set_currentDay(1);
    // Day 1 is Tuesday, bit 1 of the mask. It is set in 255 and in 130, so the weekly event and
    // both twins are listed.
    EXPECT_EQ((std::vector<std::string>{"0:0 255 on", "6:15 130 on", "6:15 130 on"}), Lines());
    // Both twins go into the mirror as well. A panel that merged equal events would log one fewer
    // and the texts would differ.
    weekly->AddEvent(6, 15, 0, 0x82, 0, "0");
    weekly->AddEvent(6, 15, 0, 0x82, 0, "0");
    ExpectModelOnBack();
}

TEST_F(ToolkitDemoTimerPanelTest, EditingAValueTapAndRemovingALineFollowTheModel) {
    ASSERT_NE(nullptr, BuildPanel());
    ASSERT_NE(nullptr, editor);
    // a tap on the line opens the editor on it; a new time and days replace the event
    auto* line = dynamic_cast<kplGui3dEventSummaryProController*>(panel->lines().at(0));
    Click(*line->timeBox());
    ASSERT_TRUE(editor->item()->isActive());
    editor->set_hours(21);
    editor->set_minutes(5);
    // 0x08 is bit 3, Thursday, the day being shown. With another day the edited event would leave
    // the list and the checks on its line below would have nothing to look at.
    editor->set_maskDays(0x08);
    log.Clear();
    Back(*editor);
    EXPECT_EQ(1u, log.Count("Edit event to " + EventText(21, 5, 0x88, "1"))) << "the value is kept";
    EXPECT_EQ(std::vector<std::string>{"21:5 136 on"}, Lines());

    // a rebuilt line shows its event's value; the value button gives the event its
    // state: off, then on again
    line = dynamic_cast<kplGui3dEventSummaryProController*>(panel->lines().at(0));
    // The line was fetched again because the edit rebuilt the list. It starts selected since the
    // event's value is "1", so the first click gives "0" and the second "1".
    ASSERT_TRUE(line->valueController()->selected()) << "a rebuilt line shows the event's value";
    log.Clear();
    Click(*line->valueController());
    Click(*line->valueController());
    EXPECT_EQ((std::vector<std::string>{"Event change to " + EventText(21, 5, 0x88, "0"),
                                        "Event change to " + EventText(21, 5, 0x88, "1")}),
              log.Lines());

    // delete in the editor opened on the line removes the event
    Click(*line->timeBox());
    log.Clear();
    Delete(*editor);
    // The mirror is emptied before the checks because the second logged line is the text of the
    // Weekly timer alone, to be compared with this one after the removal.
    weekly->DeleteAllEvents();
    EXPECT_EQ("Remove event " + EventText(21, 5, 0x88, "1"), log.Lines().at(0));
    EXPECT_EQ(weekly->ToString(), log.Lines().at(1));
    EXPECT_TRUE(Lines().empty());
    ExpectModelOnBack();
}

TEST_F(ToolkitDemoTimerPanelTest, TheSummerTabShowsAnEmptyList) {
    ASSERT_NE(nullptr, BuildPanel());
    log.Clear();
    panel->set_currentTimer(1);
    // Changing the timer keeps the shown day at 3 and rebuilds the list. No event text follows, as
    // Summer has none.
    EXPECT_EQ((std::vector<std::string>{"Timer Changed: 1", "Rebuild/Change Day: 3"}), log.Lines());
    EXPECT_TRUE(Lines().empty());
    // an event added here belongs to Summer
    AddThroughEditor(0x08, 8, 0);
    EXPECT_EQ(std::vector<std::string>{"8:0 136 on"}, Lines());
    // The mirror adds to Summer and leaves Weekly's starting event alone, so an add that went to
    // the timer shown at creation would fail the comparison.
    expected.GetTimerWeekByName("Summer")->AddEvent(8, 0, 0, 0x88, 0, "0");
    ExpectModelOnBack();
}

// ---- the year timer calendar

TEST_F(ToolkitDemoTimerPagesTest, TheCalendarGivesTodayAndTheNextDaysToTheFourTimersAndBackWritesMovesBack) {
    // The control lists four timers and leaves Weekly out, so its index 0 is Summer. Timer i gets
    // today plus i days: timer 2, Holiday, gets 30 May plus two, which is 1 June.
    auto* control = Build<kplIGui3dYearTimerCalendarProController>("create_year_timer_calendar");
    ASSERT_NE(nullptr, control);
    EXPECT_EQ("Timers Calendar", control->label());
    ASSERT_EQ(4, control->timersCount());
    const char* names[] = {"Summer", "Winter", "Holiday", "Special"};
    const DateTime days[] = {Local(2024, 5, 30), Local(2024, 5, 31), Local(2024, 6, 1), Local(2024, 6, 2)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(names[i], control->GetTimerName(i));
        const auto given = control->GetTimerDays2(i);
        ASSERT_EQ(1u, given.size()) << i;
        EXPECT_EQ(days[i].Date(), given[0].Date()) << i;
    }
    EXPECT_EQ(0, control->currentTimer());
    // The calendar's minimum keeps the time of day, unlike the days above, which are compared by
    // date alone.
    EXPECT_EQ(Local(2024, 5, 30, 9, 41), control->calendar()->min());

    // Winter takes today from Summer with a tap on today's cell
    log.Clear();
    control->set_currentTimer(1);
    EXPECT_EQ(std::vector<std::string>{"Timer Changed: 1"}, log.Lines());
    auto* grid = dynamic_cast<kplGui3dYearCalendarProController*>(control->calendar());
    ASSERT_NE(nullptr, grid);
    // The index is used to fetch a cell next, so a negative one has to end the test here.
    ASSERT_GE(grid->todayDayIndex(), 0);
    Click(*grid->cell(grid->todayDayIndex()));
    // A day belongs to one timer at a time: giving 30 May to Winter empties Summer, and Winter
    // then holds 30 and 31 May.
    EXPECT_TRUE(control->GetTimerDays2(0).empty());
    ASSERT_EQ(2u, control->GetTimerDays2(1).size());

    SceneWeekTimerCollectionCalendar model(DemoTimers());
    {
        using namespace std::chrono;
        // The index counts the calendar's four timers as the control does, not the five of the
        // collection: 1 is Winter here. Summer (0) gets no day because the tap took its only one.
        for (const auto& [index, day] :
             {std::pair{1, 2024y / May / 30}, {1, 2024y / May / 31}, {2, 2024y / June / 1}, {3, 2024y / June / 2}})
            model.SetTimerDayByIndex(index, day);
    }
    log.Clear();
    Click(*control->titleBar()->buttonLeft());
    EXPECT_EQ(std::vector<std::string>{model.ToString()}, log.Lines());
    // Two texts that both lacked their days would still be equal, so the moved date is looked for
    // as well.
    EXPECT_NE(std::string::npos, log.Lines().at(0).find("20240530")) << log.Lines().at(0);
    Frames(8);
    EXPECT_FALSE(control->item()->isActive());
}

} // namespace
