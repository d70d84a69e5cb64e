// The toolkit's weekly timer panel on a started GUI system with the real skin and a real
// event editor, driven by a fake owner that records every callback in order (and what
// the list holds at that moment): the day and timer choices, today, AddEvent, the add,
// edit and delete flows through the editor's buttons, the user data, showing and hiding
// the panel with the editor open, and the timer names.
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/time/kplGui3dEventProController.h"
#include "toolkit/time/kplGui3dTimerProController.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

using namespace toolkit_test;

namespace {

// The owner: every callback as "name:lines in the list".
struct Owner {
    // One entry per callback, in the order raised. The number is the list's length during the
    // call, which shows whether the panel reported before or after changing its list.
    std::vector<std::string> calls;
    // Joins the entries with spaces and clears them, so each check covers just what happened since
    // the last one. An empty string means that no watched callback was raised.
    std::string Take() {
        std::string all;
        for (const std::string& c : calls) all += (all.empty() ? "" : " ") + c;
        calls.clear();
        return all;
    }
    // Call this after the panel is set up, or the set-up's own callbacks are recorded too. The
    // handlers keep this owner's address and a reference to the panel, so both must stay in place
    // while callbacks can come.
    void Watch(kplGui3dTimerProController& panel) {
        auto note = [this, &panel](const char* name) {
            calls.push_back(std::string(name) + ":" + std::to_string(panel.lines().size()));
        };
        panel.onBackCallback() += [note](kplIGui3dTimerProController*) { note("back"); };
        panel.onAddCallback() += [note](kplIGui3dTimerProController*) { note("add"); };
        panel.onDayCallback() += [note](kplIGui3dTimerProController*) { note("day"); };
        panel.onDayRebuildCallback() += [note](kplIGui3dTimerProController*) { note("rebuild"); };
        panel.onTimerCallback() += [note](kplIGui3dTimerProController*) { note("timer"); };
        panel.onEventAddCallback() +=
            [note](kplIGui3dTimerProController*, kplIGui3dEventSummaryProController*) { note("eventAdd"); };
        panel.onEventRemoveCallback() +=
            [note](kplIGui3dTimerProController*, kplIGui3dEventSummaryProController*) { note("eventRemove"); };
        panel.onEventEditCallback() += [note](kplIGui3dTimerProController*, kplIGui3dEventProController*,
                                              kplIGui3dEventSummaryProController*) { note("eventEdit"); };
        panel.onEventEditValueCallback() +=
            [note](kplIGui3dTimerProController*, kplIGui3dEventSummaryProController*) { note("value"); };
        panel.onEventStateCallback() +=
            [note](kplIGui3dTimerProController*, kplIGui3dEventSummaryProController*) { note("state"); };
    }
};

// Holds the panel's editor and the recording owner for one test. NewPanel must run first, because
// Confirm and Delete reach through the editor pointer, which is null until then.
class WeeklyTimerPanelTest : public TimeControlsTest {
protected:
    // A panel over the view with two timers and its own editor.
    kplGui3dTimerProController& NewPanel() {
        // The cast to the concrete type gives access to lines() and SetEventController. The checks
        // are EXPECT and not ASSERT because a fatal assertion returns without a value, which a
        // function returning a reference does not allow.
        auto* panel = dynamic_cast<kplGui3dTimerProController*>(kpl::Stage::Gui::System::CreateTimer());
        EXPECT_NE(nullptr, panel);
        editor = dynamic_cast<kplGui3dEventProController*>(kpl::Stage::Gui::System::CreateEvent());
        EXPECT_NE(nullptr, editor);
        // The editor starts hidden, so finding it active later shows that the panel opened it.
        editor->item()->set_isActive(false);
        panel->SetEventController(editor);
        panel->AddTimer("Heating");
        panel->AddTimer("Lights");
        panel->set_currentTimer(0);
        Place(*panel->item(), -0.5625f, 1, 1.125f, 2);
        panel->Update();
        return *panel;
    }
    // Clicks the editor's back (confirm) or delete button.
    void Confirm() { Click(*editor->titleBar()->buttonLeft()->item()); }
    void Delete() { Click(*editor->titleBar()->buttonRight()->item()); }

    kplGui3dEventProController* editor = nullptr;
    Owner owner;
};

} // namespace

TEST_F(WeeklyTimerPanelTest, DaysAreClampedAndTodayComesFromTheClock) {
    auto& panel = NewPanel();
    EXPECT_EQ("TIMER", panel.label());
    EXPECT_EQ(4, panel.currentDayMask()); // a Wednesday
    struct Case {
        // The day is held within 0 to 6 and the mask is 1 shifted by it: 9 becomes 6 and gives 64,
        // -3 becomes 0 and gives 1.
        int written, read, mask;
    } cases[] = {{-3, 0, 1}, {9, 6, 64}, {3, 3, 8}, {0, 0, 1}, {6, 6, 64}};
    for (const Case& c : cases) {
        panel.set_currentDay(c.written);
        EXPECT_EQ(c.read, panel.currentDay()) << c.written;
        EXPECT_EQ(c.mask, panel.currentDayMask()) << c.written;
    }
    struct Today {
        // Weeks start on Monday here, so Sunday is day 6 with mask 64, Monday day 0 with mask 1
        // and Saturday day 5 with mask 32.
        int day, mask;
    } todays[] = {{19, 64}, {20, 1}, {25, 32}}; // May 2024: Sunday 19, Monday 20, Saturday 25
    for (const Today& t : todays) {
        SetNow(clock, Local(2024, 5, t.day, 12));
        panel.SelectToday();
        EXPECT_EQ(t.mask, panel.currentDayMask()) << t.day;
    }
}

TEST_F(WeeklyTimerPanelTest, TimerAndDayChangesEmptyTheListAndAskForItAgain) {
    auto& panel = NewPanel();
    owner.Watch(panel);
    panel.AddEvent(4, 7, 0, false);
    panel.AddEvent(4, 8, 0, false);
    // Writing the timer that is already current must not empty the list or raise a callback; the
    // two lines are still counted in the next check.
    panel.set_currentTimer(0); // already current
    EXPECT_EQ("", owner.Take());
    panel.set_currentTimer(1);
    // The timer callback still sees both old lines and the day callback sees none, so an owner
    // should refill the list on the day callback. Lines added in the timer callback would be lost.
    EXPECT_EQ("timer:2 day:0", owner.Take()); // the list is emptied between the two
    EXPECT_EQ(1, panel.currentTimer());
    panel.AddEvent(4, 7, 0, false);
    panel.set_currentDay(5);
    // A day change raises no timer callback, and the line added just before is gone by the time
    // the day is reported.
    EXPECT_EQ("day:0", owner.Take());
    panel.AddEvent(32, 7, 0, false);
    panel.DispatchEvents();
    EXPECT_EQ("timer:1 day:1", owner.Take()); // DispatchEvents leaves the list
}

TEST_F(WeeklyTimerPanelTest, AddEventReportsADisabledLineBeforeItHasUserData) {
    auto& panel = NewPanel();
    owner.Watch(panel);
    // Starts as true, so the false expected below can come only from the handler having run.
    bool hadData = true;
    panel.onEventStateCallback() += [&](kplIGui3dTimerProController* p, kplIGui3dEventSummaryProController* line) {
        hadData = p->GetEventUserData(line).has_value();
    };
    kplIGui3dEventSummaryProController* on = panel.AddEvent(4, 6, 30, false);
    EXPECT_EQ("", owner.Take());
    // 0x84 is Wednesday's bit 4 plus bit 7, which lies above the seven days. The line must hand
    // the mask back whole, with that bit kept.
    kplIGui3dEventSummaryProController* off = panel.AddEvent(0x84, 22, 15, true);
    // The 1 counts only the earlier line. An owner's state handler must therefore cope with a line
    // that is neither in lines() nor tied to user data yet.
    EXPECT_EQ("state:1", owner.Take()); // before it is in the list
    EXPECT_FALSE(hadData);
    ASSERT_EQ(2u, panel.lines().size());
    EXPECT_EQ(on, panel.lines()[0]);
    EXPECT_EQ(off, panel.lines()[1]);
    EXPECT_EQ(0x84, off->maskDays());
    EXPECT_TRUE(off->disable());

    panel.SetEventUserData(on, std::string("event-1"));
    EXPECT_EQ("event-1", std::any_cast<std::string>(panel.GetEventUserData(on)));
    EXPECT_FALSE(panel.GetEventUserData(off).has_value());
    // The lookup accepts any controller and answers with an empty value when it is not a line, so
    // the caller tests has_value before casting.
    EXPECT_FALSE(panel.GetEventUserData(panel.titleBar()).has_value()); // not a line
    panel.RemoveEvent(on);
    EXPECT_EQ(1u, panel.lines().size());
    // The user data goes with the line, so the old pointer finds nothing.
    EXPECT_FALSE(panel.GetEventUserData(on).has_value());
}

TEST_F(WeeklyTimerPanelTest, ConfirmingANewEventAddsItThenAsksForARebuild) {
    auto& panel = NewPanel();
    owner.Watch(panel);
    // what the new line holds while it is reported (the rebuild destroys it right after)
    struct Seen {
        // These starting values differ from what the new line should hold, so a handler that never
        // ran would fail the checks.
        int hours = -1, minutes = -1, mask = -1;
        bool disabled = true;
    } added;
    bool inList = false;
    panel.onEventAddCallback() += [&](kplIGui3dTimerProController* p, kplIGui3dEventSummaryProController* line) {
        added = {line->hours(), line->minutes(), line->maskDays(), line->disable()};
        // The lines are kept in one local so that begin and end belong to the same container.
        const auto lines = dynamic_cast<kplGui3dTimerProController*>(p)->lines();
        inList = std::find(lines.begin(), lines.end(), line) != lines.end();
        EXPECT_FALSE(p->GetEventUserData(line).has_value());
    };
    // The right title button is the panel's add button. The add callback comes with the list
    // unchanged, and the editor opens filled from the selected day and the clock.
    Click(*panel.titleBar()->buttonRight()->item());
    EXPECT_EQ("add:0", owner.Take());
    ASSERT_TRUE(editor->item()->isActive());
    EXPECT_EQ(4, editor->maskDays()); // the selected day
    EXPECT_EQ(9, editor->hours());    // now
    EXPECT_EQ(41, editor->minutes());
    // The editor is placed one unit below the panel in z, in world space.
    EXPECT_NEAR(panel.item()->transform()->position().z - 1, editor->item()->transform()->position().z, 1e-5);

    Confirm();
    // The new line is in the list while it is reported, and the list is emptied before the rebuild
    // is asked for. An owner stores the event in the first callback and adds its lines again in
    // the second.
    EXPECT_EQ("eventAdd:1 rebuild:0", owner.Take());
    EXPECT_TRUE(inList);
    EXPECT_EQ(9, added.hours);
    EXPECT_EQ(41, added.minutes);
    EXPECT_EQ(4, added.mask);
    EXPECT_FALSE(added.disabled);
    EXPECT_TRUE(panel.lines().empty()); // the owner ignoring the rebuild is left with none
    // The panel lets go of the editor's callback after use. A handler left behind would answer
    // again the next time the editor is opened.
    EXPECT_TRUE(editor->onBackCallback().Empty());
}

TEST_F(WeeklyTimerPanelTest, DeleteInTheEditorOpenedByAddReportsNothing) {
    auto& panel = NewPanel();
    owner.Watch(panel);
    panel.AddEvent(4, 7, 0, false);
    Click(*panel.titleBar()->buttonRight()->item());
    // Drops the record of the add click, so the next check covers the delete alone.
    owner.Take();
    Delete();
    EXPECT_EQ("", owner.Take());
    // The event being added was never a line, so the existing line stays and no rebuild is asked
    // for.
    EXPECT_EQ(1u, panel.lines().size());
    EXPECT_TRUE(editor->onDeleteCallback().Empty());
}

TEST_F(WeeklyTimerPanelTest, EditingALineShowsOldValuesInTheLineAndNewInTheEditor) {
    auto& panel = NewPanel();
    owner.Watch(panel);
    kplIGui3dEventSummaryProController* line = panel.AddEvent(4, 7, 30, false);
    // Stored as an int, so it must be read back with any_cast<int>; another type would throw.
    panel.SetEventUserData(line, 42);
    int lineHours = -1, editHours = -1, lineMask = -1, editMask = -1;
    panel.onEventEditCallback() +=
        [&](kplIGui3dTimerProController* p, kplIGui3dEventProController* e, kplIGui3dEventSummaryProController* l) {
            lineHours = l->hours();
            editHours = e->hours();
            lineMask = l->maskDays();
            editMask = e->maskDays();
            EXPECT_EQ(42, std::any_cast<int>(p->GetEventUserData(l)));
        };
    Click(*line->item()); // the line's own area (its free label over the middle)
    ASSERT_TRUE(editor->item()->isActive());
    EXPECT_EQ(7, editor->hours());
    EXPECT_EQ(30, editor->minutes());
    // Only the editor is changed. The line keeps 7 and mask 4 while the editor holds 18 and 4 | 16
    // = 20, Wednesday and Friday.
    editor->set_hours(18);
    editor->set_maskDays(4 | 16);
    Confirm();
    // The edited line is still listed and keeps its user data during the edit callback, so the
    // owner can find its stored event there and take the new values from the editor. The line
    // itself is not updated, since the rebuild replaces it.
    EXPECT_EQ("eventEdit:1 rebuild:0", owner.Take());
    EXPECT_EQ(7, lineHours);
    EXPECT_EQ(18, editHours);
    EXPECT_EQ(4, lineMask);
    EXPECT_EQ(20, editMask);
}

TEST_F(WeeklyTimerPanelTest, DeletingALineReportsItWithItsUserDataFirst) {
    auto& panel = NewPanel();
    owner.Watch(panel);
    kplIGui3dEventSummaryProController* line = panel.AddEvent(4, 7, 30, false);
    panel.SetEventUserData(line, std::string("mine"));
    std::string data;
    panel.onEventRemoveCallback() += [&](kplIGui3dTimerProController* p, kplIGui3dEventSummaryProController* l) {
        data = std::any_cast<std::string>(p->GetEventUserData(l));
    };
    // Opening the editor from a line is what makes Delete report a removal; opened by add, the
    // same button reports nothing.
    Click(*line->item());
    Delete();
    // The remove callback is the last point at which the line and its user data can be read, as
    // the list is empty by the rebuild.
    EXPECT_EQ("eventRemove:1 rebuild:0", owner.Take());
    EXPECT_EQ("mine", data);
    EXPECT_TRUE(panel.lines().empty());
}

TEST_F(WeeklyTimerPanelTest, ShowingOrHidingThePanelPutsTheEditorAwayAtOnce) {
    auto& panel = NewPanel();
    Click(*panel.titleBar()->buttonRight()->item());
    ASSERT_TRUE(editor->item()->isActive());
    panel.item()->Show(false, true, 0, true);
    Frames(1); // the panel's fade has begun
    EXPECT_TRUE(panel.item()->isActive());
    EXPECT_FALSE(editor->item()->isActive()); // gone without a fade of its own
    // The limit of 40 frames turns a fade that never ends into a failed assertion below instead of
    // an endless loop.
    for (int i = 0; i < 40 && panel.item()->isActive(); ++i) Frames(1);
    ASSERT_FALSE(panel.item()->isActive());

    // Called directly, because a hidden panel has no button to click.
    panel.onAdd(); // the editor opened while the panel is hidden
    ASSERT_TRUE(editor->item()->isActive());
    panel.item()->Show(true, true, 0, false);
    Frames(1);
    EXPECT_FALSE(editor->item()->isActive());
}

TEST_F(WeeklyTimerPanelTest, LinesForwardTheirValueAndStateAndNamesStayWithinTheTabs) {
    auto& panel = NewPanel();
    owner.Watch(panel);
    kplIGui3dEventSummaryProController* line = panel.AddEvent(4, 7, 30, false);
    line->set_disable(true);
    // Here the line is already in the list and is counted, unlike the state report made inside
    // AddEvent.
    EXPECT_EQ("state:1", owner.Take());
    line->set_disable(false);
    // Discards the report of enabling the line again, so the value check stands alone.
    owner.Take();
    Click(*line->valueController()->item());
    EXPECT_EQ("value:1", owner.Take());

    EXPECT_EQ("Heating", panel.GetTimerName(0));
    EXPECT_EQ("Lights", panel.GetTimerName(1));
    // Both ends are tried: -1 lies before the first tab and 2 is the first index past the two
    // timers. Each gives an empty name rather than failing.
    EXPECT_EQ("", panel.GetTimerName(-1));
    EXPECT_EQ("", panel.GetTimerName(2));
    panel.RemoveAllTimers();
    EXPECT_EQ("", panel.GetTimerName(0));
    // Removing the timers also empties the list, though the line was never removed by itself.
    EXPECT_TRUE(panel.lines().empty());
}

TEST_F(WeeklyTimerPanelTest, LaysOutTitleCarouselDaysAndList) {
    auto& panel = NewPanel();
    const float t = Skin().titelBarHeight();
    // Local y is 0 at the panel's top and falls downward, so each part sits at minus the heights
    // above it.
    const auto y = [](kplIGui3dItem* item) { return item->transform()->localPosition().y; };
    EXPECT_NEAR(t, panel.titleBar()->item()->size().y, 1e-6);
    EXPECT_NEAR(-t, y(panel.timersTab()->item()), 1e-6);
    EXPECT_NEAR(0.2f, panel.timersTab()->item()->size().y, 1e-6);
    EXPECT_NEAR(-t - 0.2f, y(panel.days()->item()), 1e-6);
    EXPECT_NEAR(-t - 0.4f, y(panel.list()->item()), 1e-6);
    // The list takes what the title bar and two rows of 0.2 leave of the panel's height of 2. With
    // a title bar of 0.2 it would start at -0.6 and be 1.4 high.
    EXPECT_NEAR(2 - t - 0.4f, panel.list()->item()->size().y, 1e-6);
    // No Update follows, so AddEvent itself must give the line the panel's full width and one row
    // of height.
    kplIGui3dEventSummaryProController* line = panel.AddEvent(1, 0, 0, false);
    EXPECT_NEAR(1.125f, line->item()->size().x, 1e-6);
    EXPECT_NEAR(0.2f, line->item()->size().y, 1e-6);
}
