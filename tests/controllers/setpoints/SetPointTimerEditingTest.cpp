// The set-point controllers' editors with the factory's own panels: the week-timer panel
// on a Wednesday with tuner copies in its lines and every kind of edit sent as the whole
// timer, the edit modes that open nothing, the interface editor's removal, and the
// forced-timer and timer-calendar exchanges with the logic engine through the tunnel.
#include "tests/controllers/setpoints/SetPointTestSupport.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/setpoints/thermostatMVController.h"
#include "controllers/setpoints/tunerMVController.h"
#include "core/kplJson.h"
#include "services/ForceTimerModel.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "widgets/events/kplGui3dTavEventSummaryProController.h"
#include "widgets/events/kplGui3dTavForceTimerProController.h"
#include "widgets/timers/kplGui3dTavRowForceTimerProController.h"
#include "widgets/timers/kplGui3dTavTimerProController.h"

#include <gtest/gtest.h>

using namespace controllers_test;

namespace {

using Event = kpl::Ruvo::SceneWeekTimer::EventPtr;

// Fixture that hangs one tuner node under a group, so that taking the node out of the tree can be
// observed, and builds the tuner controller on the factory's row. Every test starts with that
// controller alive. The helpers open a panel through the same option-building path and read back
// what was sent through tav or through the tunnel.
class SetPointTimerEditingTest : public SetPointTest {
protected:
    void SetUp() override {
        SetPointTest::SetUp();
        // The group takes ownership of the node, and tuner is only a borrowed pointer to it.
        tuner = static_cast<SG::Tuner*>(group.AddChild(std::make_unique<SG::Tuner>(&scene)));
        tuner->reference = "1204";
        tuner->name = "Heating";
        tuner->min = 5;
        tuner->max = 30;
        tuner->step = 0.5f;
        tuner->digits = 1;
        tuner->suffix = "C";
        // Set before the controller is built, so the node already holds 20 when the controller
        // first reads it. That 20 comes back later as the value of an unparsable event's copy and
        // of an added forced-timer entry.
        tuner->SetValue(FloatFrame(1204, Scope::Response, 20.0f));
        row = NewTunerRow("Heating");
        controller = std::make_unique<tunerMVController>(tuner, &tav, row, &sceneController);
    }
    // The controller goes first because it works on the node, the row and the scene objects. The
    // opener is static state shared by the process, so it is replaced here to keep one test's
    // lambda out of the next.
    void TearDown() override {
        controller.reset();
        vnEditUI::InstallOpener({});
        SetPointTest::TearDown();
    }
    // The edit mode must be set before onBuildOptions, because the mode decides which editor is
    // opened. The result is null when no panel opened or when it is not the factory's week-timer
    // panel, so callers assert on it first.
    kplGui3dTavTimerProController* OpenWeek() {
        vnUtility::set_editMode(EEditMode::Timer);
        controller->options().onBuildOptions();
        Frames(2);
        return dynamic_cast<kplGui3dTavTimerProController*>(controller->options().timerPanel());
    }
    // Works like OpenWeek, but the mode is passed in because forced timers and the timer calendar
    // share this panel type.
    kplGui3dTavForceTimerProController* OpenForce(EEditMode mode) {
        vnUtility::set_editMode(mode);
        controller->options().onBuildOptions();
        Frames(1);
        return dynamic_cast<kplGui3dTavForceTimerProController*>(controller->options().forceTimerPanel());
    }
    // Gives null both for a line that is not the factory's own and for one whose embedded widget
    // is not a tuner row.
    static const kplIGui3dTavRowTunerProController* CopyOf(kplIGui3dTavEventSummaryProController* line) {
        auto* real = dynamic_cast<kplGui3dTavEventSummaryProController*>(line);
        return real ? dynamic_cast<const kplIGui3dTavRowTunerProController*>(real->embedded()) : nullptr;
    }
    // The only event of the last timer sent under that time and days.
    Event Sent(int h, int m, std::uint8_t days) const {
        if (tav.timers.empty()) return nullptr;
        // Seconds and mode are fixed at 0, and the days byte has to match with its enabled bit: an
        // event stored as 0x05 is not found under 0x85.
        const auto found = tav.timers.back()->GetEvent(h, m, 0, days, 0);
        // Two matches also give null, so an edit that left a duplicate behind fails the caller's
        // assertion just as a missing event does.
        return found.size() == 1 ? found[0] : nullptr;
    }
    // Reads the last message written to the tunnel, so at least one must exist. Without a "set"
    // parameter the result is an empty string.
    std::string SetParameter() const {
        for (const auto& [key, value] : written.back().parameters)
            if (key == "set") return value;
        return {};
    }

    SG::Group group{&scene};
    SG::Tuner* tuner = nullptr;
    kplIGui3dTavRowTunerProController* row = nullptr;
    // Declared last and therefore destroyed first, ahead of the group that owns its node.
    std::unique_ptr<tunerMVController> controller;
};

} // namespace

// Follows one timer through add, move, value change and enable or disable. In a days byte bit 0 is
// Monday, bit 2 is Wednesday and bit 7 means enabled, so 0x85 is 0x80 + 0x04 + 0x01. The steps
// build on each other: later lookups rely on the events that earlier edits left in the timer.
TEST_F(SetPointTimerEditingTest, TheWeekTimerPanelListsTodaysEventsAndSendsEveryEditAsTheWholeTimer) {
    kpl::Ruvo::SceneWeekTimerCollection timers;
    // The 5 given here is the number that TimerAnswer uses below to answer for this timer.
    kpl::Ruvo::SceneWeekTimer* morning = timers.AddTimerWeek("Morning", 5, true);
    morning->AddEvent(7, 0, 0, 0x85, 0, "21.5");  // Monday and Wednesday, enabled
    morning->AddEvent(8, 0, 0, 0x05, 0, "19");    // disabled
    morning->AddEvent(9, 0, 0, 0x82, 0, "20");    // Tuesday only
    morning->AddEvent(12, 0, 30, 0x84, 0, "18");  // with seconds
    morning->AddEvent(13, 0, 0, 0x84, 0, "warm"); // no number
    timers.AddTimerWeek("Away", 6, false);
    tuner->SetTimers(&timers);
    // Capturing starts before the panel opens, because the line about "warm" is written while the
    // events are being listed.
    tavtest::LogCapture log;

    kplGui3dTavTimerProController* panel = OpenWeek();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->label(), "Heating");
    EXPECT_EQ(panel->currentDayMask(), 0x04);
    EXPECT_EQ(panel->GetTimerName(1), "Away");
    auto lines = panel->lines();
    // Today's mask 0x04 picks the events: 0x85, 0x05 and both 0x84 contain it, while 0x82 & 0x04
    // is 0 and drops the nine o'clock event. A disabled event is still listed.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FALSE(lines[0]->disable());
    EXPECT_TRUE(lines[1]->disable());
    EXPECT_EQ(lines[0]->GetValue(), "21.5");
    ASSERT_NE(CopyOf(lines[3]), nullptr) << "a value that is no number keeps the copy as built";
    EXPECT_DOUBLE_EQ(CopyOf(lines[3])->GetValue(), 20.0);
    EXPECT_GE(log.Count("warm"), 1u) << "one line per listing names the event";

    // the add button, then the editor's back: value "0", mode 0, seconds 0, one dispatch
    Click(*panel->titleBar()->buttonRight()->item());
    kplIGui3dEventProController* editor = panel->eventController();
    ASSERT_NE(editor, nullptr);
    editor->set_hours(18);
    editor->set_minutes(15);
    // No days were set on the editor, so finding the event under 0x84 shows the default for a new
    // one: today's Wednesday bit plus the enabled bit.
    editor->onBackCallback()(editor);
    ASSERT_EQ(tav.timers.size(), 1u);
    const Event added = Sent(18, 15, 0x84);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->value(), "0");
    EXPECT_EQ(added->mode(), 0);
    // The five events from the start plus the new one. The Tuesday event is sent along although
    // the panel does not list it.
    EXPECT_EQ(tav.timers[0]->EventsCount(), 6) << "the whole timer goes";
    EXPECT_TRUE(panel->isFeedbackBarVisible());
    // The bar stays up from the moment of sending until the node receives the timer's answer.
    TimerAnswer(*tuner, 5);
    EXPECT_FALSE(panel->isFeedbackBarVisible());

    // a new time drops the seconds and keeps the value
    lines = panel->lines();
    ASSERT_GE(lines.size(), 3u);
    kplIGui3dTavEventSummaryProController* noon = nullptr;
    // Found by its hour rather than by index, so the test does not depend on where the added event
    // was placed in the list.
    for (auto* l : lines)
        if (l->hours() == 12) noon = l;
    ASSERT_NE(noon, nullptr);
    editor->set_hours(12);
    editor->set_minutes(45);
    // The mask handed over has no bit 7, yet the event is found under 0x84 afterwards: the enabled
    // state comes from the edited event and not from the editor.
    editor->set_maskDays(0x04);
    panel->onEventEditCallback()(panel, editor, noon);
    ASSERT_EQ(tav.timers.size(), 2u);
    const Event moved = Sent(12, 45, 0x84);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->seconds(), 0);
    EXPECT_EQ(moved->value(), "18");
    // Asked directly because Sent only looks for second 0. The empty result proves that the edit
    // moved the event and did not add a second one.
    EXPECT_TRUE(tav.timers.back()->GetEvent(12, 0, 30, 0x84, 0).empty());

    // a value-only change stores the line's value text and keeps time and the whole days byte
    lines = panel->lines();
    const std::size_t timersSent = tav.timers.size();
    panel->onEventEditValueCallback()(panel, lines[0]);
    EXPECT_EQ(tav.timers.size(), timersSent + 1);
    // Looked up under 0x85 and not 0x84: an edit made on Wednesday's list must not cut Monday out
    // of the event.
    const Event valued = Sent(7, 0, 0x85);
    ASSERT_NE(valued, nullptr);
    EXPECT_EQ(valued->value(), lines[0]->GetValue());

    // enabling toggles bit 7 only
    kplIGui3dTavEventSummaryProController* eight = lines[1];
    // The line carries the new state and the callback stores it. 0x05 becomes 0x85 here, and 0x85
    // goes back to 0x05 in the second round.
    eight->set_disable(false);
    panel->onEventStateCallback()(panel, eight);
    ASSERT_NE(Sent(8, 0, 0x85), nullptr);
    EXPECT_EQ(Sent(8, 0, 0x85)->value(), "19");
    eight->set_disable(true);
    panel->onEventStateCallback()(panel, eight);
    ASSERT_NE(Sent(8, 0, 0x05), nullptr);
    EXPECT_TRUE(tav.timers.back()->GetEvent(8, 0, 0, 0x85, 0).empty());
    // Catches a handler whose exception was logged instead of reaching the test.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("exception"), std::string::npos) << line;
}

TEST_F(SetPointTimerEditingTest, ModesWithoutAnEditorOpenNothingAndEditUIRemovesTheNode) {
    for (EEditMode mode : {EEditMode::Info, EEditMode::Normal, EEditMode::Recording, EEditMode::Zwave}) {
        vnUtility::set_editMode(mode);
        controller->options().onBuildOptions();
        EXPECT_EQ(controller->options().timerPanel(), nullptr) << ToString(mode);
        EXPECT_EQ(controller->options().forceTimerPanel(), nullptr) << ToString(mode);
    }
    // These modes must not ask the logic engine for anything either.
    EXPECT_TRUE(written.empty());

    // the interface editor's delete takes the node out and rebuilds the page
    vnEditUI::InstallOpener([](SG::Base* node, kplIGui3dBaseController*, bool removable, vnISceneController* sc) {
        EXPECT_TRUE(removable);
        // Stands in for the user's delete click. The opener receives the node and the scene
        // controller, which is all that RemoveNode is given.
        vnEditUI::RemoveNode(node, sc);
    });
    vnUtility::set_editMode(EEditMode::EditUI);
    controller->options().onBuildOptions();
    EXPECT_EQ(group.ChildCount(), 0u);
    // Exactly one refresh: the removal itself rebuilds the page, so the opener does not have to.
    EXPECT_EQ(sceneController.refreshes, 1);
}

// Leaving the panel writes its list back, which would replace the server's list with nothing if no
// reply had filled it yet. The test therefore leaves once before a reply and once after.
TEST_F(SetPointTimerEditingTest, ForcedTimersTravelWithTheNodesReferenceAndBackWithoutAReplySendsNothing) {
    tavtest::LogCapture log;
    kplGui3dTavForceTimerProController* panel = OpenForce(EEditMode::ForceTimer);
    ASSERT_NE(panel, nullptr);
    // Opening the panel sends one request, addressed by the node's reference.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].componentReference, "1204");

    // replies for another instance or another node change nothing and log nothing
    const std::size_t lines = log.Lines().size();
    const std::string one = R"([{"startDate":"03/10/2030 08:00:00","endDate":"03/10/2030 10:00:00","value":"22.5"}])";
    Reply("ForceTimer", "1204", {{"get", one}}, "app-2");
    Reply("ForceTimer", "999", {{"get", one}});
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_EQ(log.Lines().size(), lines);

    // back before any reply keeps the server's list
    Click(*panel->titleBar()->buttonLeft()->item());
    EXPECT_EQ(controller->options().forceTimerPanel(), nullptr);
    // Still only the request from opening, so closing wrote nothing.
    EXPECT_EQ(written.size(), 1u);

    panel = OpenForce(EEditMode::ForceTimer);
    ASSERT_NE(panel, nullptr);
    Reply("ForceTimer", "1204", {{"get", one}});
    ASSERT_EQ(panel->rows().size(), 1u);
    auto* entry = dynamic_cast<kplGui3dTavRowForceTimerProController*>(panel->rows()[0]);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->componentValue(), "22.5");
    Click(*panel->titleBar()->buttonRight()->item());
    ASSERT_EQ(panel->rows().size(), 2u);
    EXPECT_EQ(panel->rows()[1]->componentValue(), "20") << "an added entry starts at the node's value";

    // Drops the requests from both openings, so that the one message expected next can only be the
    // list sent on closing.
    written.clear();
    Click(*panel->titleBar()->buttonLeft()->item());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].plugin, "forcetimer");
    const std::string list = SetParameter();
    const auto entries = kpl::kplJson::ParseAsArray(list);
    ASSERT_TRUE(entries) << list;
    // One entry from the reply and one from the add button.
    ASSERT_EQ(entries->size(), 2u) << list;
    // The reply had no componentID, so its presence on both entries shows that the node's
    // reference is put in when the list is sent.
    for (const auto& e : *entries) EXPECT_EQ((*e.asObject())["componentID"].TextForm().value_or(""), "1204") << list;
}

TEST_F(SetPointTimerEditingTest, TimerCalendarRepliesFillRowsWithTheirStartAndALaterReplyReplacesThem) {
    kplGui3dTavForceTimerProController* panel = OpenForce(EEditMode::TimerCalendar);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(written.back().plugin, "timercalendar");
    Reply("TimerCalendar", "1204",
          {{"get", R"([{"startDate":"03/10/2030 08:00:00","endDate":"03/10/2030 10:00:00","value":"21"},)"
                   R"({"startDate":"03/11/2030 08:00:00","endDate":"03/11/2030 10:00:00","value":"22"}])"}});
    ASSERT_EQ(panel->rows().size(), 2u);
    // The calendar uses the same panel as forced timers, and the row style is what tells its rows
    // apart here.
    for (auto* r : panel->rows()) EXPECT_EQ(r->uiStyle(), EForceTimerRowStyle::StartDate);
    Reply("TimerCalendar", "1204",
          {{"get", R"([{"startDate":"04/01/2030 06:00:00","endDate":"04/01/2030 07:00:00","value":"18"}])"}});
    // One row and not three: a reply replaces the rows instead of adding to them.
    ASSERT_EQ(panel->rows().size(), 1u);
    EXPECT_EQ(panel->rows()[0]->componentValue(), "18");
}

TEST_F(SetPointTimerEditingTest, CalendarDaysAnEmptyListClearsAndAnEmptyValueChangesNothing) {
    kplGui3dTavTimerProController* panel = OpenWeek();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(written.back().componentReference, "1204");
    Reply("Timer", "1204", {{"days_get", R"(["03/15/2024 00:00:00","12/25/2024 00:00:00"])"}});
    EXPECT_EQ(panel->selectedDateInCalendar().size(), 2u);
    Reply("Timer", "1204", {{"days_get", ""}});
    EXPECT_EQ(panel->selectedDateInCalendar().size(), 2u);
    Reply("Timer", "1204", {{"days_get", "[]"}});
    // "[]" is a valid list with no days in it, so it replaces the two selected dates.
    EXPECT_TRUE(panel->selectedDateInCalendar().empty());
}

TEST_F(SetPointTimerEditingTest, DestroyWithAPanelOpenClosesItAndLeavesNoHandler) {
    // SetUp already built a controller. It is released before counting, so that the baselines hold
    // only the handlers that exist without one.
    controller.reset();
    const std::size_t tunnelHandlers = tunnel.onValueChangeCallback().Count();
    const std::size_t editModeHandlers = vnUtility::onChangeEditMode().Count();
    const std::size_t rowHandlers = row->onValueChangeCallback().Count() + row->onClickComponentCallback().Count();
    for (EEditMode mode : {EEditMode::Timer, EEditMode::ForceTimer}) {
        // On the second pass the new controller is built before the assignment deletes the old
        // one. The old one's destructor therefore runs while the new handlers are in place and
        // must not remove them.
        controller = std::make_unique<tunerMVController>(tuner, &tav, row, &sceneController);
        vnUtility::set_editMode(mode);
        controller->options().onBuildOptions();
        ASSERT_TRUE(controller->options().timerPanel() || controller->options().forceTimerPanel()) << ToString(mode);
        // One handler more while the panel is open. This also keeps the comparison after Destroy
        // from passing merely because nothing was ever registered.
        EXPECT_EQ(tunnel.onValueChangeCallback().Count(), tunnelHandlers + 1);
        controller->Destroy();
        EXPECT_EQ(tunnel.onValueChangeCallback().Count(), tunnelHandlers) << ToString(mode);
        EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editModeHandlers) << ToString(mode);
        EXPECT_EQ(row->onValueChangeCallback().Count() + row->onClickComponentCallback().Count(), rowHandlers);
        // Compared with 0 and not with a baseline, since nothing but the controller is expected to
        // listen to this node.
        EXPECT_EQ(tuner->onValueChangeCallback().Count() + tuner->onTimerChangeCallback().Count() +
                      tuner->onGuiBehaviourChangeCallback().Count(),
                  0u);
        Frames(1);
        EXPECT_EQ(LiveObjectsNamed("_timer_Heating"), 0) << ToString(mode);
        EXPECT_EQ(LiveObjectsNamed("_forceTimer"), 0) << ToString(mode);
    }
    written.clear();
    // A reply that arrives after Destroy must find no listener and cause no new message.
    Reply("Timer", "1204", {{"days_get", "[]"}});
    EXPECT_TRUE(written.empty());
}

TEST_F(SetPointTimerEditingTest, AThermostatsForcedTimerRowsEmbedACopyWithOneDigitAndCelsius) {
    SG::Thermostat thermostat{&scene};
    thermostat.reference = "1300";
    thermostat.min = 5;
    thermostat.max = 30;
    thermostat.step = 0.5f;
    kplIGui3dTavRowTunerProController* thermostatRow = NewTunerRow("Living room");
    // Only the thermostat's controller should react to the edit mode set below.
    controller.reset();
    thermostatMVController own(&thermostat, &tav, thermostatRow, nullptr);
    vnUtility::set_editMode(EEditMode::ForceTimer);
    own.options().onBuildOptions();
    auto* panel = dynamic_cast<kplGui3dTavForceTimerProController*>(own.options().forceTimerPanel());
    ASSERT_NE(panel, nullptr);
    Reply("ForceTimer", "1300",
          {{"get", R"([{"startDate":"03/10/2030 08:00:00","endDate":"03/10/2030 10:00:00","value":"21.5"}])"}});
    ASSERT_EQ(panel->rows().size(), 1u);
    auto* entry = dynamic_cast<kplGui3dTavRowForceTimerProController*>(panel->rows()[0]);
    ASSERT_NE(entry, nullptr);
    auto* copy = dynamic_cast<kplIGui3dTavRowTunerProController*>(entry->embedded());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->numberOfDigit(), 1);
    // C2 B0 is the degree sign in UTF-8. The literal is split because a hex escape takes in every
    // hex digit that follows, and "C" is one.
    EXPECT_EQ(copy->measurementUnit(), "\xC2\xB0"
                                       "C");
    EXPECT_DOUBLE_EQ(copy->GetValue(), 21.5);
    // Closes the panel while the thermostat, a local of this test, is still alive.
    own.Destroy();
}
