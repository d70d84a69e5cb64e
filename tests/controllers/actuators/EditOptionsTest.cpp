// The editors of the actuator controllers' edit modes, on a switch controller with the
// stand-in panels: the tunnel requests and the reply filter of the forced-timer editor,
// what back sends, the calendar days of the week-timer editor, the event handlers, the
// panels missing from the factory, and Destroy with an editor open.
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/actuators/switchMVController.h"
#include "engine/Transform.h"
#include "services/ForceTimerModel.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

using namespace controllers_test;
using Params = tavtest::TunnelResponder::Parameters;

namespace {

// The parts have to form a valid date, since the result is unwrapped without a check. Hour and
// minute default to midnight, so Day(2024, 3, 15) travels as "03/15/2024 00:00:00" in the calendar
// test.
platform::DateTime Day(int y, int mo, int d, int h = 0, int mi = 0) {
    return platform::DateTime::FromParts(y, mo, d, h, mi).value();
}

// Puts a switch controller on a real row and opens its editors the way the app does: the edit mode
// is set globally, then onBuildOptions opens the editor for that mode. Requests and saves that go
// through the tunnel node collect in written, while week-timer changes collect in tav.timers.
class EditOptionsTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        node.reference = "12";
        // The node is on before the controller exists; the timer calendar test relies on this when
        // an added entry takes the value "1".
        node.SetValue(scene_test::MakeFrame(12, Scope::Response, 1));
        row = NewSwitchRow();
        controller = std::make_unique<switchMVController>(&node, &tav, row, &sceneController);
    }
    void TearDown() override {
        // The controller goes before the base TearDown removes the tunnel manager and the main
        // controller it works with.
        controller.reset();
        ActuatorTest::TearDown();
    }
    // Serves the timer calendar mode as well, which opens the same kind of panel. Opening writes
    // one request to the tunnel, so tests count messages from there. Use the reference only while
    // the panel is open, since the panel is destroyed after back or Destroy.
    FakeForceTimerPanelController& OpenForceTimer(EEditMode mode = EEditMode::ForceTimer) {
        vnUtility::set_editMode(mode);
        controller->options().onBuildOptions();
        auto* panel = dynamic_cast<FakeForceTimerPanelController*>(controller->options().forceTimerPanel());
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Opening the week timer also writes one request, for the calendar days, so written is not
    // empty afterwards.
    FakeTimerPanelController& OpenWeekTimer() {
        vnUtility::set_editMode(EEditMode::Timer);
        controller->options().onBuildOptions();
        auto* panel = dynamic_cast<FakeTimerPanelController*>(controller->options().timerPanel());
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    static std::string List(std::vector<ForceTimerModel> entries) { return ForceTimerModel::ToJSON(entries); }
    // Needs at least one written message.
    const tavtest::TunnelResponder::Message& Last() const { return written.back(); }

    SG::Switch node{&scene};
    kplIGui3dTavRowSwitchProController* row = nullptr;
    std::unique_ptr<switchMVController> controller;
};

// The references are left empty on purpose, so that a saved list shows that the controller fills
// in "12" itself.
const std::vector<ForceTimerModel> kTwoEntries = {
    {Day(2024, 3, 15, 8), Day(2024, 3, 15, 10), "1", ""},
    {Day(2024, 3, 16, 8), Day(2024, 3, 16, 10), "0", ""},
};

} // namespace

TEST_F(EditOptionsTest, OpeningTheForcedTimerEditorAsksTheLogicEngineForItsList) {
    FakeForceTimerPanelController& panel = OpenForceTimer();
    EXPECT_EQ(LivePanels(), 1);
    EXPECT_EQ(panel.label(), "Hall light");
    EXPECT_NEAR(panel.item()->size().x, vnScreen::AppWidth(), 1e-5f);
    EXPECT_NEAR(panel.item()->transform()->localPosition().z, -1.0f, 1e-5f);

    ASSERT_EQ(written.size(), 1u);
    const auto& request = Last();
    EXPECT_TRUE(request.readable);
    // The request spells the plug-in in lower case, yet replies that say "ForceTimer" are accepted
    // in the tests below, so the reply filter cannot be an exact match against this text.
    EXPECT_EQ(request.plugin, "forcetimer");
    EXPECT_EQ(request.command, "request");
    EXPECT_EQ(request.sender, "app-1");
    EXPECT_EQ(request.receiver, "TAV_Logic");
    EXPECT_EQ(request.componentReference, "12");
    // A "get" with an empty value asks for the list; the reply brings the list under the same key.
    EXPECT_EQ(request.parameters, (Params{{"get", ""}}));
}

TEST_F(EditOptionsTest, OnlyAReplyOfTheLogicEngineForThisNodeAndPluginFillsThePanel) {
    FakeForceTimerPanelController& panel = OpenForceTimer();
    const std::string list = List(kTwoEntries);
    struct Case {
        const char* what;
        std::string text;
    };
    // Each ignored case departs from this acceptable reply in one respect, so every condition of
    // the filter is tested on its own.
    const std::string good = tavtest::TunnelResponder::ResponseText("ForceTimer", "app-1", "12", "t", {{"get", list}});
    // Swaps the first occurrence only. The searched text has to be present, because replace throws
    // when find returns npos.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // The last two cases fail at different stages: "%%%" breaks the Base64 of the value, while
    // "{oops" decodes and then is no JSON list.
    const Case ignored[] = {
        {"another reference",
         tavtest::TunnelResponder::ResponseText("ForceTimer", "app-1", "13", "t", {{"get", list}})},
        {"another plug-in",
         tavtest::TunnelResponder::ResponseText("TimerCalendar", "app-1", "12", "t", {{"get", list}})},
        {"a request", replaced(R"("command":"response")", R"("command":"request")")},
        {"another sender", replaced(R"("sender":"TAV_Logic")", R"("sender":"app-2")")},
        {"another receiver", tavtest::TunnelResponder::ResponseText("ForceTimer", "app-2", "12", "t", {{"get", list}})},
        {"another key", tavtest::TunnelResponder::ResponseText("ForceTimer", "app-1", "12", "t", {{"set", list}})},
        {"no Base64", replaced(R"("value":")", R"("value":"%%%)")},
        {"no list", tavtest::TunnelResponder::ResponseText("ForceTimer", "app-1", "12", "t", {{"get", "{oops"}})},
    };
    for (const Case& c : ignored) {
        Server(c.text);
        EXPECT_TRUE(panel.rows.empty()) << c.what;
        // A refused reply must not even clear the panel, or the entries already shown would be
        // lost.
        EXPECT_EQ(panel.removeAllCalls, 0) << c.what;
    }
    // Back without a loaded list sends nothing.
    panel.PressBack();
    EXPECT_EQ(written.size(), 1u) << "only the request";
    // The panel is destroyed by the frame after back, so the live count is checked only then.
    Frames(1);
    EXPECT_EQ(LivePanels(), 0);
    EXPECT_EQ(controller->options().forceTimerPanel(), nullptr);
}

TEST_F(EditOptionsTest, BackAfterAReplySendsTheListWithTheNodesReference) {
    FakeForceTimerPanelController& panel = OpenForceTimer();
    std::vector<ForceTimerModel> entries = kTwoEntries;
    // "true" and "01" look like on but are not the exact text "1", so the panel shows both as "0".
    entries.emplace_back(Day(2024, 3, 17, 8), Day(2024, 3, 17, 9), "true", "");
    entries.emplace_back(Day(2024, 3, 18, 8), Day(2024, 3, 18, 9), "01", "");
    Reply("ForceTimer", "12", {{"get", List(entries)}});
    ASSERT_EQ(panel.rows.size(), 4u);
    const char* shown[] = {"1", "0", "0", "0"}; // only "1" is on
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(panel.rows[i]->componentValue(), shown[i]) << i;
        EXPECT_EQ(panel.rows[i]->style, EForceTimerRowStyle::StartEndDate);
        EXPECT_EQ(panel.rows[i]->start, entries[i].StartDate());
        EXPECT_EQ(panel.rows[i]->end, entries[i].EndDate());
    }

    // A later malformed reply leaves the panel as it was.
    Reply("ForceTimer", "12", {{"get", "not a list"}});
    EXPECT_EQ(panel.rows.size(), 4u);

    // unchanged: nothing goes out
    panel.PressBack();
    // The count is still the one opening request. Showing "true" as "0" and filling in the
    // reference do not count as a change by the user.
    ASSERT_EQ(written.size(), 1u);

    FakeForceTimerPanelController& again = OpenForceTimer();
    Reply("ForceTimer", "12", {{"get", List(entries)}});
    ASSERT_EQ(again.rows.size(), 4u);
    // Changing one end date sends all four entries, because the save carries the whole list.
    again.rows[1]->end = Day(2024, 3, 16, 11);
    again.PressBack();
    ASSERT_EQ(written.size(), 3u) << "two requests and the save";
    EXPECT_EQ(Last().plugin, "forcetimer");
    // The save holds what the rows showed and not what the server sent: "true" and "01" go back as
    // "0", and each entry carries the reference "12".
    std::vector<ForceTimerModel> expected;
    for (std::size_t i = 0; i < 4; ++i)
        expected.emplace_back(entries[i].StartDate(), i == 1 ? Day(2024, 3, 16, 11) : entries[i].EndDate(), shown[i],
                              "12");
    EXPECT_EQ(Last().parameters, (Params{{"set", ForceTimerModel::ToJSON(expected)}}));
}

// "set" replaces the server's whole list: back sends only a list that a reply filled, that
// was read in full, and that the user changed.
TEST_F(EditOptionsTest, BackSendsOnlyAChangedListThatAReplyFilledInFull) {
    const std::string full = List(kTwoEntries);
    std::string partial = full;
    // The searched text is 13 characters long, so the "x" lands just inside the opening quote of
    // the date. Only the first match is touched, which leaves the second entry readable.
    partial.insert(partial.find(R"("startDate":")") + 13, "x"); // the first entry's start does not read
    enum class Edit { None, Add, Move };
    struct Case {
        const char* what;
        const std::string* reply; // null: no reply before back
        Edit edit;
        bool sent;
    };
    const std::string empty = "[]";
    // An empty list is still a complete reply, so an entry added to "[]" is sent, while the same
    // addition without a reply is held back. After a partial reply a save would delete the entry
    // that could not be read.
    const Case cases[] = {
        {"no reply, an entry added", nullptr, Edit::Add, false},
        {"a reply, unchanged", &full, Edit::None, false},
        {"a reply, an entry added", &full, Edit::Add, true},
        {"a reply, an entry moved", &full, Edit::Move, true},
        {"an empty list, an entry added", &empty, Edit::Add, true},
        {"a reply read in part, an entry moved", &partial, Edit::Move, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeForceTimerPanelController& panel = OpenForceTimer();
        if (c.reply) Reply("ForceTimer", "12", {{"get", *c.reply}});
        if (c.edit == Edit::Add) panel.PressAdd();
        if (c.edit == Edit::Move) {
            // The partial reply still gives one row, its second entry, so there is something to
            // move.
            ASSERT_FALSE(panel.rows.empty());
            panel.rows.back()->end = Day(2024, 4, 1);
        }
        // Taken after the panel has opened, so its request is not counted as something back sent.
        const std::size_t before = written.size();
        panel.PressBack();
        ASSERT_EQ(written.size(), before + (c.sent ? 1u : 0u));
        if (c.sent) {
            EXPECT_EQ(Last().parameters.size(), 1u);
            EXPECT_EQ(Last().parameters[0].first, "set");
        }
        // Lets the closed panel be destroyed before the next case opens its own.
        Frames(1);
    }
}

TEST_F(EditOptionsTest, TheTimerCalendarShowsStartDatesAndAnAddedEntryCountsAsAChange) {
    FakeForceTimerPanelController& panel = OpenForceTimer(EEditMode::TimerCalendar);
    EXPECT_EQ(Last().plugin, "timercalendar");
    // An empty list is enough to mark the server's entries as loaded; without this reply the added
    // entry would not be sent.
    Reply("TimerCalendar", "12", {{"get", "[]"}});
    panel.PressAdd();
    ASSERT_EQ(panel.rows.size(), 1u);
    EXPECT_EQ(panel.rows[0]->style, EForceTimerRowStyle::StartDate);
    EXPECT_EQ(panel.rows[0]->componentValue(), "1") << "the node's value at the tap";
    // The dates of an added entry come from the panel, so the expected list reads them from the
    // row, and does so before back closes the panel.
    const std::vector<ForceTimerModel> expected = {{panel.rows[0]->start, panel.rows[0]->end, "1", "12"}};
    panel.PressBack();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(Last().plugin, "timercalendar");
    EXPECT_EQ(Last().parameters, (Params{{"set", ForceTimerModel::ToJSON(expected)}}));
}

TEST_F(EditOptionsTest, CalendarDaysTravelAsDateTextsAndBadRepliesChangeNothing) {
    FakeTimerPanelController& panel = OpenWeekTimer();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(Last().plugin, "timer");
    EXPECT_EQ(Last().parameters, (Params{{"days_get", ""}}));

    // before the server's days arrive a change is not sent: it would replace them all
    panel.SelectCalendar({Day(2024, 3, 15)});
    EXPECT_EQ(written.size(), 1u);
    // The empty list counts as the server's days having arrived, which allows the changes below to
    // be sent.
    Reply("Timer", "12", {{"days_get", "[]"}});

    panel.SelectCalendar({Day(2024, 3, 15)});
    EXPECT_EQ(Last().parameters, (Params{{"days_set", R"(["03/15/2024 00:00:00"])"}}));
    // Each change sends the complete selection and not just the added day, and a time of day such
    // as 13:05 is kept.
    panel.SelectCalendar({Day(2024, 3, 15), Day(2024, 12, 1, 13, 5)});
    EXPECT_EQ(Last().parameters, (Params{{"days_set", R"(["03/15/2024 00:00:00","12/01/2024 13:05:00"])"}}));
    // Clearing the selection is a change too and goes out as "[]", so the server drops its days
    // instead of keeping the old ones.
    panel.SelectCalendar({});
    EXPECT_EQ(Last().parameters, (Params{{"days_set", "[]"}}));

    // A date that does not read is skipped; the others fill, and a change is not sent.
    Reply("Timer", "12", {{"days_get", R"(["03/15/2024 00:00:00","31/31/2024 00:00:00","04/01/2024 00:00:00"])"}});
    // There is no month 31, so the middle text is skipped and two of the three days are shown.
    EXPECT_EQ(panel.calendar, (std::vector<platform::DateTime>{Day(2024, 3, 15), Day(2024, 4, 1)}));
    const std::size_t writes = written.size();
    panel.SelectCalendar({Day(2024, 3, 15)});
    // Sending after a partial read would replace the server's list and so delete the day that was
    // skipped.
    EXPECT_EQ(written.size(), writes);
    // Sets the two days again, so that the loop below can tell that a refused reply left them
    // alone.
    panel.calendar = {Day(2024, 3, 15), Day(2024, 4, 1)};

    // Unlike a date text that does not read, a wrong shape refuses the whole reply: the 7 in the
    // first array keeps even the valid 05/01/2024 beside it from being shown.
    const char* unchanged[] = {R"(["05/01/2024 00:00:00", 7])", R"({"a":1})", "", "[oops"};
    for (const char* text : unchanged) {
        Reply("Timer", "12", {{"days_get", text}});
        EXPECT_EQ(panel.calendar, (std::vector<platform::DateTime>{Day(2024, 3, 15), Day(2024, 4, 1)})) << text;
    }

    // A reply that is no Base64 does not keep the tunnel's other handlers from running.
    int others = 0;
    // Stands for any other listener on the shared tunnel node. If decoding the bad reply threw out
    // of the controller's handler, this count could stay 0.
    kpl::ScopedConnection other = tunnel.onValueChangeCallback().Connect([&](SG::Base*, SG::EChanger) { ++others; });
    std::string bad = tavtest::TunnelResponder::ResponseText("timer", "app-1", "12", "t", {{"days_get", "x"}});
    // 9 is the length of the searched text, so "%%" ends up at the start of the encoded value and
    // spoils its Base64.
    bad.replace(bad.find(R"("value":")"), 9, R"("value":"%%)");
    Server(bad);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(panel.calendar.size(), 2u);
}

TEST_F(EditOptionsTest, WeekTimerEventsAreStoredWithTheirDaysByteAndSentThroughTheClient) {
    kpl::Ruvo::SceneWeekTimerCollection timers;
    kpl::Ruvo::SceneWeekTimer* heating = timers.AddTimerWeek("Heating", 5, true);
    heating->AddEvent(7, 30, 0, 0x80 | 0x01, 0, "1");
    // 0x03 sets two day bits, the lowest of them Monday's, so this event is listed on Monday with
    // the other two. Bit 7, the 0x80, marks an event as enabled.
    heating->AddEvent(9, 0, 0, 0x80 | 0x03, 0, "bad");
    heating->AddEvent(11, 0, 0, 0x80 | 0x01, 0, "0");
    node.SetTimers(&timers);
    // Counts the event editors in the world, leaving out those already marked for destruction,
    // since such objects can still be listed until a frame has run.
    auto editors = [] {
        std::size_t n = 0;
        for (const engine::SceneObject* o : engine::World::current().objects())
            if (o && o->name() == "kpl.Stage.Event" && !o->isDestroyRequested()) ++n;
        return n;
    };
    // The later checks compare with this count, so editors that were there before do not matter.
    const std::size_t before = editors();
    FakeTimerPanelController& panel = OpenWeekTimer();
    EXPECT_EQ(editors(), before + 1);
    EXPECT_EQ(panel.timerNames, (std::vector<std::string>{"Heating"}));
    EXPECT_EQ(panel.timer, 0);
    ASSERT_NE(panel.editor, nullptr);
    EXPECT_NEAR(panel.editor->item()->transform()->localPosition().z, -1.1f, 1e-5f);

    // Monday's events: the line whose value is no byte shows no copy, the rest fill.
    ASSERT_EQ(panel.lines.size(), 3u);
    EXPECT_EQ(panel.lines[0]->GetValue(), "1");
    EXPECT_TRUE(panel.lines[1]->copy.empty());
    EXPECT_EQ(panel.lines[2]->GetValue(), "0");

    // Disabling keeps time and days and clears bit 7.
    panel.EditState(*panel.lines[0], true);
    // Each edit sends one timer through the client, so the index into tav.timers is the number of
    // edits made before it.
    ASSERT_EQ(tav.timers.size(), 1u);
    // The days byte goes from 0x81 to 0x01: bit 7 is cleared and the day bit stays. The lookup
    // with 0x81 further down finds nothing, which shows that the event was changed and not added a
    // second time.
    const auto disabled = tav.timers[0]->GetEvent(7, 30, 0, 0x01, 0);
    ASSERT_EQ(disabled.size(), 1u);
    EXPECT_EQ(disabled[0]->daysMask(), 0x01);
    EXPECT_EQ(disabled[0]->value(), "1");
    EXPECT_TRUE(tav.timers[0]->GetEvent(7, 30, 0, 0x81, 0).empty());

    // A new line is stored as "0", enabled, seconds 0.
    panel.NewLine(0x04, 18, 15);
    ASSERT_EQ(tav.timers.size(), 2u);
    // The day bits 0x04 with the enabled bit 0x80 give 0x84.
    const auto created = tav.timers[1]->GetEvent(18, 15, 0, 0x84, 0);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]->value(), "0");

    // Editing a value keeps the stored time and days byte.
    panel.lines[2]->copy.switchRow->SetValue(true);
    // The new value is read from the line's copy of the switch, which was just turned on, so "0"
    // becomes "1" while 11:00 and 0x81 stay.
    panel.EditValue(*panel.lines[2]);
    ASSERT_EQ(tav.timers.size(), 3u);
    const auto edited = tav.timers[2]->GetEvent(11, 0, 0, 0x81, 0);
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0]->value(), "1");

    panel.PressBack();
    // The one message is the request for the calendar days made on opening; the edits have already
    // gone through the client one by one.
    EXPECT_EQ(written.size(), 1u) << "back sends nothing";
    Frames(1);
    EXPECT_EQ(LivePanels(), 0);
    EXPECT_EQ(editors(), before) << "the event editor went with the panel";
}

TEST_F(EditOptionsTest, PanelsMissingFromTheFactoryOpenNothingAndLogOneLine) {
    // The creator of the week-timer panel stays installed, so the Timer case shows that a missing
    // event editor is enough to keep that panel from opening.
    vnFactory::InstallCreateForceTimer({});
    vnFactory::InstallCreateEditUI({});
    kpl::Stage::Factory::InstallCreator("CreateEvent", {});
    tavtest::LogCapture log;
    for (EEditMode mode : {EEditMode::ForceTimer, EEditMode::Timer, EEditMode::EditUI}) {
        // Counted anew for each mode, so every mode has to log exactly one line of its own.
        const std::size_t before = log.Lines().size();
        vnUtility::set_editMode(mode);
        controller->options().onBuildOptions();
        EXPECT_EQ(log.Lines().size(), before + 1) << ToString(mode);
    }
    Frames(1);
    EXPECT_EQ(LivePanels(), 0);
    // No list is requested when there is no panel to show it.
    EXPECT_TRUE(written.empty());
}

TEST_F(EditOptionsTest, DestroyWithTheWeekTimerOpenLeavesNoHandlerAndLateRepliesChangeNothing) {
    // The fixture itself listens to the tunnel node, so the handlers are compared with a count
    // taken beforehand. The edit mode count already includes the controller's own handler, which
    // is why Destroy brings it down by one.
    const std::size_t tunnelHandlers = tunnel.onValueChangeCallback().Count();
    const std::size_t editModeHandlers = vnUtility::onChangeEditMode().Count();
    FakeTimerPanelController& panel = OpenWeekTimer();
    EXPECT_EQ(tunnel.onValueChangeCallback().Count(), tunnelHandlers + 1);
    ASSERT_EQ(LivePanels(), 1);

    controller->Destroy();
    EXPECT_EQ(tunnel.onValueChangeCallback().Count(), tunnelHandlers);
    // Only the controller listens to this node, so its callbacks have to be completely empty
    // afterwards.
    EXPECT_EQ(node.onValueChangeCallback().Count(), 0u);
    EXPECT_EQ(node.onTimerChangeCallback().Count(), 0u);
    EXPECT_EQ(node.onGuiBehaviourChangeCallback().Count(), 0u);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editModeHandlers - 1);
    Frames(1);
    EXPECT_EQ(LivePanels(), 0) << "the panel went with Destroy";
    (void)panel;

    Reply("Timer", "12", {{"days_get", R"(["03/15/2024 00:00:00"])"}});
    // A second Destroy has to be harmless, as the fixture's TearDown still deletes the controller
    // after it. The only message written remains the request made on opening.
    controller->Destroy();
    EXPECT_EQ(written.size(), 1u);
}
