// The week-timer panel made by the widget factory, with an owner that records its
// callbacks: days and tabs, the lines' colours, AddEvent, the event editor for a tapped
// line and for a new event, RemoveAllEvents, the layout, and the date calendar.
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTabProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/core/kplIGui3dYearCalendarProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "toolkit/time/kplGui3dYearCalendarProController.h"
#include "toolkit/time/kplIGui3dDaysProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/timers/kplGui3dTavTimerProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

using namespace weektimer_test;
using platform::DateTime;

namespace {

using Panel = kplGui3dTavTimerProController;
using Line = kplIGui3dTavEventSummaryProController;

// An owner that writes down what the panel raises, with the list's size at that moment.
struct Owner {
    // Entries for "timer", "day" and "rebuild" end in the number of lines listed when the callback
    // ran, so "day:0" means the panel had already emptied its list by then. The remaining entries
    // carry no count.
    std::vector<std::string> log;
    // Both the add callback and the create callback push here, so one confirmed new event leaves
    // two entries. The pointers are not owned and may outlive their lines, so compare them rather
    // than read through them.
    std::vector<Line*> lines;
    // what the day handler adds
    int rowsPerDay = 0;
    // the editor's time and the line's time seen by the edit callback
    std::string editSeen;

    // Subscribes a handler to each callback the tests look at. The handlers hold this owner, and
    // several of them the panel, by address, so both must still exist whenever the panel raises
    // something. One owner can be attached to several panels in turn.
    void Attach(Panel& p) {
        // The size is read when a handler runs, not when it is attached. The handlers copy this
        // lambda, which keeps it usable after Attach has returned.
        auto entry = [&p](const char* what) { return std::string(what) + ":" + std::to_string(p.lines().size()); };
        p.onTimerCallback() += [this, entry](kplIGui3dTavTimerProController*) { log.push_back(entry("timer")); };
        // Logs before adding, so the count is what the panel left in the list and not what this
        // handler puts there.
        p.onDayCallback() += [this, &p, entry](kplIGui3dTavTimerProController*) {
            log.push_back(entry("day"));
            // Lists rowsPerDay lines at 7:00, 7:01 and so on, for the selected day with the top
            // bit of the mask set: day 0 has mask 1, which gives 0x81.
            for (int i = 0; i < rowsPerDay; ++i)
                p.AddEvent(static_cast<std::uint8_t>(0x80 | p.currentDayMask()), 7, i, 0, false);
        };
        p.onDayRebuildCallback() += [this, entry](kplIGui3dTavTimerProController*) { log.push_back(entry("rebuild")); };
        p.onAddCallback() += [this](kplIGui3dTavTimerProController*) { log.push_back("add"); };
        p.onEventAddCallback() += [this](kplIGui3dTavTimerProController*, Line* l) {
            log.push_back("eventAdd");
            lines.push_back(l);
        };
        p.onCreateEventSummary() += [this](kplIGui3dTavTimerProController*, Line* l) {
            log.push_back("create mode " + std::to_string(l->mode()) + (l->disable() ? " off" : " on"));
            lines.push_back(l);
        };
        // Records whether the line can already be found in the list and already has user data,
        // which tells at what point of AddEvent the state is raised.
        p.onEventStateCallback() += [this, &p](kplIGui3dTavTimerProController*, Line* l) {
            log.push_back(std::string("state listed ") + (Listed(p, l) ? "yes" : "no") + " data " +
                          (p.GetEventUserData(l).has_value() ? "yes" : "no"));
        };
        // Asks for the user data during the removal, since an owner needs it there to know which
        // of its own events is going.
        p.onEventRemoveCallback() += [this, &p](kplIGui3dTavTimerProController*, Line* l) {
            log.push_back(std::string("remove data ") + (p.GetEventUserData(l).has_value() ? "yes" : "no"));
        };
        // Takes the time from the editor and from the line in the same call. If the two differ,
        // the panel has not written the edit into the line before telling the owner.
        p.onEventEditCallback() += [this](kplIGui3dTavTimerProController*, kplIGui3dEventProController* e, Line* l) {
            log.push_back("edit");
            editSeen = std::to_string(e->hours()) + ":" + std::to_string(e->minutes()) + " row " +
                       std::to_string(l->hours()) + ":" + std::to_string(l->minutes());
        };
        p.onCalendarDaysChangeCallback() += [this](kplIGui3dTavTimerProController*) { log.push_back("days"); };
    }
    // Compares addresses without reading through l, so it also answers for a line that is not in
    // the list.
    static bool Listed(const Panel& p, Line* l) {
        for (Line* x : p.lines())
            if (x == l) return true;
        return false;
    }
    // Joins the entries with ", ", so a single comparison checks which callbacks came and in what
    // order. With nothing logged the result is an empty string.
    std::string Log() const {
        std::string out;
        for (const std::string& s : log) out += (out.empty() ? "" : ", ") + s;
        return out;
    }
};

class WeekTimerPanelTest : public WeekTimerTest {
protected:
    Panel& NewPanel(int timers = 0) {
        auto* p = dynamic_cast<Panel*>(vnFactory::CreateTimer("_timer_Hall").get());
        p->item()->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        p->item()->AlignToScreen(vnScreen::AlignmentMode());
        // the owner's layer (the factory leaves the panel where it was made)
        p->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
        p->set_label("Hall light");
        for (int i = 0; i < timers; ++i) p->AddTimer("Timer " + std::to_string(i + 1));
        // With no tabs this changes nothing and currentTimer() stays -1; with one or more it
        // selects the first.
        p->set_currentTimer(0);
        return *p;
    }
    // The panel with the owner's handlers and a real event editor, as the controllers
    // open it.
    Panel& OpenPanel(Owner& owner, int timers = 1) {
        Panel& p = NewPanel(timers);
        // The owner is attached before the day is chosen, so its day handler may already add lines
        // here. RemoveAllEvents drops them again, and the log is cleared last, so a test starts
        // with an empty list and an empty log.
        owner.Attach(p);
        kplIGui3dEventProController* editor = kpl::Stage::Gui::System::CreateEventRef().get();
        // The editor starts hidden, so a later Shown() can be put down to the panel opening it.
        editor->item()->set_isActive(false);
        p.SetEventController(editor);
        p.SelectToday();
        p.RemoveAllEvents();
        p.DispatchEvents();
        p.Update();
        owner.log.clear();
        return p;
    }
    static engine::Color Colour(Line* l) { return l->item()->mesh()->color(); }
    static bool Shown(const kplIGui3dEventProController& e) { return e.item()->isActive(); }
};

} // namespace

TEST_F(WeekTimerPanelTest, WithoutTabsThereIsNoTimerAndADayChangeStillEmptiesTheList) {
    Panel& p = NewPanel();
    EXPECT_EQ(p.currentTimer(), -1);
    EXPECT_FALSE(p.timerShadow(0)->item()->isActive());
    EXPECT_FALSE(p.timerShadow(1)->item()->isActive());
    EXPECT_EQ(p.GetTimerName(0), "");
    // This line is added before the owner listens. The later "day:0" therefore shows that the day
    // change removed it, and did so before calling the handler.
    p.AddEvent(0x81, 7, 0, 0, false);
    Owner owner;
    owner.Attach(p);
    p.set_currentDay(3);
    EXPECT_EQ(owner.Log(), "day:0");
    EXPECT_TRUE(p.lines().empty());
}

TEST_F(WeekTimerPanelTest, DaysAreClampedIntoTheWeekAndTheSameDayRaisesNothing) {
    Panel& p = NewPanel(1);
    Owner owner;
    owner.Attach(p);
    struct Case {
        int day, mask, read;
    };
    // The day is clamped to 0..6 and the mask is 1 shifted left by the result: 9 becomes 6 and
    // gives 64, -3 becomes 0 and gives 1, 4 gives 16.
    for (const Case& c : {Case{9, 64, 6}, Case{-3, 1, 0}, Case{4, 16, 4}, Case{0, 1, 0}, Case{6, 64, 6}}) {
        p.set_currentDay(c.day);
        EXPECT_EQ(p.currentDayMask(), c.mask) << c.day;
        EXPECT_EQ(p.currentDay(), c.read) << c.day;
    }
    const std::size_t raised = owner.log.size();
    // The last case left day 6 selected, so this call changes nothing and must not add to the log.
    p.set_currentDay(6);
    EXPECT_EQ(owner.log.size(), raised);
}

TEST_F(WeekTimerPanelTest, ATimerPastTheLastTabSelectsItTimerFirstWithTheListEmpty) {
    Panel& p = NewPanel(3);
    EXPECT_EQ(p.currentTimer(), 0);
    EXPECT_EQ(p.GetTimerName(2), "Timer 3");
    p.AddEvent(0x81, 7, 0, 0, false);
    Owner owner;
    owner.Attach(p);
    // Tab 0 is already selected, so no callback comes and the line added above stays in the list,
    // as the count in the next log shows.
    p.set_currentTimer(0);
    EXPECT_EQ(owner.Log(), "");
    // Index 7 is clamped to 2, the last of three tabs. The timer callback still sees the old line
    // (timer:1); then the list is emptied and the day callback sees none (day:0).
    p.set_currentTimer(7);
    EXPECT_EQ(p.currentTimer(), 2);
    EXPECT_EQ(owner.Log(), "timer:1, day:0");
    p.RemoveAllTimers();
    EXPECT_EQ(p.currentTimer(), -1);
}

TEST_F(WeekTimerPanelTest, ListingsAlternateTheColoursFromAEachTime) {
    Owner owner;
    owner.rowsPerDay = 3;
    Panel& p = OpenPanel(owner);
    const kplIGui3dSkinPro& skin = *kplGui3dPanelParts::skin();
    const engine::Color A = skin.tavBackgroundColorA(), B = skin.tavBackgroundColorB();
    auto colours = [&] {
        std::vector<engine::Color> out;
        for (Line* l : p.lines()) out.push_back(Colour(l));
        return out;
    };
    p.set_currentDay(0);
    EXPECT_EQ(colours(), (std::vector<engine::Color>{A, B, A}));
    // Three lines is an odd number on purpose of the check: had the alternation run on from A, B,
    // A, this listing would begin with B. An even number would not show the difference.
    p.set_currentDay(1);
    EXPECT_EQ(colours(), (std::vector<engine::Color>{A, B, A})) << "the next listing starts with A";
    p.RemoveAllEvents();
    // With no rows from the day handler, the line added below is the sole one. It follows a list
    // that ended in A, so getting A again shows that the alternation was restarted.
    owner.rowsPerDay = 0;
    p.DispatchEvents();
    p.AddEvent(0x81, 8, 0, 0, false);
    EXPECT_EQ(colours(), (std::vector<engine::Color>{A}));
}

TEST_F(WeekTimerPanelTest, AddEventDisabledRaisesTheStateOnceBeforeTheLineIsListed) {
    Panel& p = NewPanel(1);
    Owner owner;
    owner.Attach(p);
    Line* on = p.AddEvent(0x81, 7, 30, 0, false);
    EXPECT_EQ(owner.Log(), "");
    // The state is raised from inside AddEvent, before the line is in the list and before the
    // caller has a pointer to attach data to. A handler can therefore not look the event up by its
    // user data at this point.
    Line* off = p.AddEvent(0x01, 8, 15, 2, true);
    EXPECT_EQ(owner.Log(), "state listed no data no");
    EXPECT_EQ(p.lines(), (std::vector<Line*>{on, off}));
    EXPECT_EQ(off->hours(), 8) << "the mode is set before the time";
    EXPECT_EQ(off->mode(), 2);
    EXPECT_TRUE(off->disable());
    // The data is stored as a std::string because any_cast needs the exact type: a bare literal
    // would be held as a const char* and the cast below would throw.
    p.SetEventUserData(off, std::string("event"));
    EXPECT_EQ(std::any_cast<std::string>(p.GetEventUserData(off)), "event");
    EXPECT_FALSE(p.GetEventUserData(on).has_value());
    p.RemoveEvent(off);
    EXPECT_EQ(p.lines(), (std::vector<Line*>{on}));
}

TEST_F(WeekTimerPanelTest, EditingALineShowsTheNewTimeToTheOwnerThenRebuilds) {
    Owner owner;
    Panel& p = OpenPanel(owner);
    Line* line = p.AddEvent(0x81, 7, 30, 0, false);
    p.SetEventUserData(line, 1);
    kplIGui3dEventProController& editor = *p.eventController();
    // The time box is reached through the concrete line class. Tap runs a few frames itself, and
    // the ten that follow give the editor time to appear.
    Tap(*dynamic_cast<kplGui3dTavEventSummaryProController*>(line)->timeBox()->item());
    Frames(10);
    ASSERT_TRUE(Shown(editor));
    EXPECT_EQ(editor.hours(), 7);
    EXPECT_EQ(editor.minutes(), 30);
    // The line was added with 0x81; the editor is given the day bits without the top one, which
    // leaves 1.
    EXPECT_EQ(editor.maskDays(), 1);
    // Only the hour and the days are changed, so the minutes stay at 30 and the owner should see
    // 18:30 while the line still says 7:30.
    editor.set_hours(18);
    editor.set_maskDays(3);
    // Calling the back callback directly stands for leaving the editor, which confirms the edit.
    // The owner hears of it first; the rebuild follows with the list already emptied, so the old
    // line pointer must not be used any more.
    editor.onBackCallback()(&editor);
    EXPECT_EQ(owner.editSeen, "18:30 row 7:30");
    EXPECT_EQ(owner.Log(), "edit, rebuild:0");
    Frames(10);
    EXPECT_FALSE(Shown(editor));

    // delete: the owner still finds its data, then the list is rebuilt
    owner.log.clear();
    Line* second = p.AddEvent(0x81, 9, 0, 0, false);
    p.SetEventUserData(second, 2);
    Tap(*dynamic_cast<kplGui3dTavEventSummaryProController*>(second)->timeBox()->item());
    // On a line that exists, the delete callback raises the removal while the user data can still
    // be read, and then asks for a rebuild of an empty list.
    editor.onDeleteCallback()(&editor);
    EXPECT_EQ(owner.Log(), "remove data yes, rebuild:0");
}

TEST_F(WeekTimerPanelTest, ANewEventStartsTwoMinutesAheadOnTheSelectedDayAndIsAddedOnConfirm) {
    // Two minutes after 23:59 is 00:01 on Wednesday, so the time wraps past midnight while the day
    // has to come from the selection. The clock must be set before the editor is opened.
    toolkit_test::SetNow(clock, Local(2024, 5, 14, 23, 59)); // Tuesday
    Owner owner;
    Panel& p = OpenPanel(owner);
    p.set_currentDay(0); // Monday
    owner.log.clear();
    kplIGui3dEventProController& editor = *p.eventController();
    Tap(*p.titleBar()->buttonRight()->item());
    EXPECT_EQ(owner.Log(), "add");
    Frames(10);
    ASSERT_TRUE(Shown(editor));
    EXPECT_EQ(editor.hours(), 0);
    EXPECT_EQ(editor.minutes(), 1);
    EXPECT_EQ(editor.maskDays(), 1) << "Monday, not the Wednesday of now + 2 minutes";

    // the delete button cancels: nothing is added
    editor.onDeleteCallback()(&editor);
    // Cancelling a new event raises nothing, not even a rebuild, so the log still holds just the
    // entry from the tap.
    EXPECT_EQ(owner.Log(), "add");
    EXPECT_TRUE(p.lines().empty());

    Tap(*p.titleBar()->buttonRight()->item());
    // The second tap logged "add" again. Clearing it leaves what the confirmation raises: the line
    // is announced as added, then as created, and then the list is emptied for the rebuild.
    owner.log.clear();
    editor.onBackCallback()(&editor);
    EXPECT_EQ(owner.Log(), "eventAdd, create mode 0 on, rebuild:0");
    ASSERT_EQ(owner.lines.size(), 2u);
    EXPECT_EQ(owner.lines[0], owner.lines[1]) << "the same line";
}

TEST_F(WeekTimerPanelTest, RemoveAllEventsHidesAnOpenEditorAtOnce) {
    Owner owner;
    Panel& p = OpenPanel(owner);
    Tap(*p.titleBar()->buttonRight()->item());
    Frames(10);
    kplIGui3dEventProController& editor = *p.eventController();
    ASSERT_TRUE(Shown(editor));
    owner.log.clear();
    p.RemoveAllEvents();
    // No frame runs between the removal and this check, so the editor has to be hidden within the
    // call itself. The empty log below shows that it closes without reporting an edit.
    EXPECT_FALSE(Shown(editor));
    EXPECT_EQ(owner.Log(), "");
    // a line added afterwards opens it again
    Line* line = p.AddEvent(0x81, 6, 0, 0, false);
    Tap(*dynamic_cast<kplGui3dTavEventSummaryProController*>(line)->timeBox()->item());
    Frames(10);
    EXPECT_TRUE(Shown(editor));
}

TEST_F(WeekTimerPanelTest, TheStripsTheListAndTheFeedbackBarStackUnderTheTitleBar) {
    Panel& p = NewPanel(1);
    // The panel is 3 high, so with a title bar of height h and two strips of 0.2 the list gets 2.6
    // - h, and its lower edge lies at -3.
    p.item()->set_size({vnScreen::AppWidth(), 3, 0});
    p.Update();
    const float h = RowH();
    auto top = [](kplIGui3dItem* i) { return i->transform()->localPosition().y; };
    EXPECT_NEAR(top(p.timersTab()->item()), -h, 1e-5f);
    EXPECT_NEAR(p.timersTab()->item()->size().y, 0.2f, 1e-5f);
    EXPECT_NEAR(top(p.days()->item()), -h - 0.2f, 1e-5f);
    EXPECT_NEAR(p.days()->item()->size().y, 0.2f, 1e-5f);
    EXPECT_NEAR(top(p.list()->item()), -h - 0.4f, 1e-5f);
    EXPECT_NEAR(top(p.list()->item()) - p.list()->item()->size().y, -3, 1e-5f);
    EXPECT_NEAR(p.feedbackBar()->size().x, 0.01f, 1e-6f);
    // The bar is as high as the two strips together, 0.2 + 0.2, and begins right under the title
    // bar. Its size and place are set even while it is hidden.
    EXPECT_NEAR(p.feedbackBar()->size().y, 0.4f, 1e-6f);
    const engine::Vector3 bar = p.feedbackBar()->gameObject()->transform().localPosition();
    EXPECT_NEAR(bar.x, 0, 1e-6f);
    EXPECT_NEAR(bar.y, -h, 1e-6f);
    EXPECT_FALSE(p.isFeedbackBarVisible());
    p.set_isFeedbackBarVisible(true);
    EXPECT_TRUE(p.isFeedbackBarVisible());
}

// ---- the date calendar

TEST_F(WeekTimerPanelTest, TheCalendarOpensOnceAndCancelChangesNothing) {
    Owner owner;
    Panel& p = OpenPanel(owner);
    const std::vector<DateTime> kept{Local(2024, 6, 3)};
    p.set_selectedDateInCalendar(kept);
    Tap(*p.titleBar()->buttonOption()->item());
    // The tap has already opened the calendar; this second request must not create another one,
    // which the counts below verify.
    p.OpenYearCalendar();
    Frames(2);
    std::size_t calendars = 0, oks = 0;
    for (const engine::SceneObject* o : engine::World::current().objects()) {
        // Objects already marked for destruction may still be in the world's list, as may empty
        // entries, and neither must be counted.
        if (!o || o->isDestroyRequested()) continue;
        if (o->name() == "_calendar") ++calendars;
        if (o->name() == "_calendarConfirmButton") ++oks;
    }
    EXPECT_EQ(calendars, 1u);
    EXPECT_EQ(oks, 1u);
    ASSERT_NE(p.calendar(), nullptr);
    EXPECT_EQ(p.calendar()->GetSelectedDays(), kept);
    Tap(*p.calendarCancelButton()->item());
    EXPECT_EQ(p.calendar(), nullptr);
    EXPECT_EQ(p.selectedDateInCalendar(), kept);
    EXPECT_EQ(owner.Log(), "");
}

TEST_F(WeekTimerPanelTest, OkGivesTheDaysOnceInOrderKeepingTheTimesOfPreselectedDays) {
    Owner owner;
    Panel& p = OpenPanel(owner);
    p.OpenYearCalendar();
    // Confirming with no day chosen still raises the change callback, with an empty selection.
    Tap(*p.calendarConfirmButton()->item());
    EXPECT_TRUE(p.selectedDateInCalendar().empty());
    EXPECT_EQ(owner.Log(), "days");

    // the 10th with its time (before today, so shown disabled), the 20th twice, out of order
    const DateTime tenth = Local(2024, 5, 10, 8, 30);
    // The result holds one date per day in rising order. For the 20th the first entry given,
    // 09:00, is kept and 17:00 is dropped; the 10th keeps its 08:30 although its cell cannot be
    // picked.
    p.set_selectedDateInCalendar({Local(2024, 5, 20, 9), tenth, Local(2024, 5, 20, 17)});
    p.OpenYearCalendar();
    // a day picked in the calendar comes at 00:00
    auto* cal = dynamic_cast<kplGui3dYearCalendarProController*>(p.calendar());
    ASSERT_NE(cal, nullptr);
    // Cells are counted from zero and startDayIndex() is the cell of the 1st, so adding 24 reaches
    // the 25th.
    Tap(*cal->cell(cal->startDayIndex() + 24)->item());
    Tap(*p.calendarConfirmButton()->item());
    EXPECT_EQ(p.selectedDateInCalendar(), (std::vector<DateTime>{tenth, Local(2024, 5, 20, 9), Local(2024, 5, 25)}));
}

TEST_F(WeekTimerPanelTest, DaysOfThisMonthBeforeTodayCannotBePicked) {
    struct Case {
        int day;
        int disabled;
    };
    // Today itself can be picked: on the 17th days 1 to 16 are disabled, which makes 16, and on
    // the 1st none is.
    for (const Case& c : {Case{17, 16}, Case{1, 0}}) {
        toolkit_test::SetNow(clock, Local(2024, 5, c.day, 10));
        Owner owner;
        Panel& p = OpenPanel(owner);
        p.OpenYearCalendar();
        auto* cal = dynamic_cast<kplGui3dYearCalendarProController*>(p.calendar());
        ASSERT_NE(cal, nullptr);
        int disabled = 0;
        for (int d = 1; d <= 31; ++d)
            if (cal->cell(cal->startDayIndex() + d - 1)->disable()) ++disabled;
        EXPECT_EQ(disabled, c.disabled) << "on the " << c.day;
        // The panel goes before the owner of this pass leaves scope, since its handlers refer to
        // that owner, and the next pass then starts without an older panel on the screen.
        p.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(WeekTimerPanelTest, APanelDestroyedWithAVeilOrAColourPopUpOpenLeavesNeitherBehind) {
    Owner owner;
    Panel& p = OpenPanel(owner);
    auto* veilLine = dynamic_cast<kplGui3dTavEventSummaryProController*>(p.AddEvent(0x81, 7, 0, 0, false));
    auto* sw = vnFactory::CreateSwitch("Porch light").get();
    sw->baseItemRow()->set_label("Porch light");
    veilLine->AddComponent(sw);
    int edits = 0;
    veilLine->onEditValueCallback() += [&](Line*) { ++edits; };
    Tap(*veilLine->cell()->item());
    ASSERT_NE(veilLine->editOverlay(), nullptr);
    // A point just inside the veil's upper right corner, worked out now because the veil can no
    // longer be asked once the panel is gone. The later tap there must not reach the edit handler.
    const engine::Vector3 veilPoint = veilLine->editOverlay()->item()->bounds().max() - engine::Vector3{0.1f, 0.1f, 0};

    // the panel goes by a page reload; the veil and its handlers go with its line
    p.item()->gameObject()->Destroy();
    Frames(2);
    std::size_t veils = 0;
    for (const engine::SceneObject* o : engine::World::current().objects())
        if (o && !o->isDestroyRequested() && o->name() == "Porch light") ++veils;
    EXPECT_EQ(veils, 0u);
    TapAt(veilPoint);
    EXPECT_EQ(edits, 0);

    Panel& q = OpenPanel(owner);
    auto* colourLine = dynamic_cast<kplGui3dTavEventSummaryProController*>(q.AddEvent(0x81, 8, 0, 0, false));
    colourLine->AddComponent(vnFactory::CreateRGBRow("Lamp").get(), {}, "Lamp");
    Tap(*colourLine->cell()->item());
    ASSERT_NE(colourLine->colourPopUp(), nullptr);
    kplIGui3dTavPopUpProController* popUp = colourLine->colourPopUp();
    // A handle is used because a plain pointer would dangle after the destruction, whereas the
    // handle yields null once the object is gone.
    engine::Handle<engine::SceneObject> popUpObject(popUp->item()->gameObject());
    q.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(popUpObject.get(), nullptr) << "the colour pop-up went with its line";
}
