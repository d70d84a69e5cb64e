// The pulse controller on a real pulse row: press and release through the input system,
// server values, the value every stored event and entry carries, the calendar days, and
// Destroy with the forced-timer editor open.
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/actuators/pulseMVController.h"
#include "services/ForceTimerModel.h"
#include "widgets/rows/kplGui3dTavRowPulsePro.h"

#include <gtest/gtest.h>

using namespace controllers_test;
using Params = tavtest::TunnelResponder::Parameters;

namespace {

// Hour and minute default to midnight, so calendar days can be written as bare dates.
platform::DateTime Day(int y, int mo, int d, int h = 0, int mi = 0) {
    return platform::DateTime::FromParts(y, mo, d, h, mi).value();
}

class PulseControllerTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        node.reference = "12";
        row = NewRowOf<kplGui3dTavRowPulsePro>("pulse");
    }
    void TearDown() override {
        controller.reset();
        ActuatorTest::TearDown();
    }
    // Not called from SetUp, so each test can first set the flags, timers or server value that the
    // controller should find when it is built.
    pulseMVController& Make() {
        controller = std::make_unique<pulseMVController>(&node, &tav, row, &sceneController);
        return *controller;
    }
    // The frame number 12 has to match node.reference, which SetUp sets to "12".
    void ServerValue(std::uint8_t v) { node.SetValue(scene_test::MakeFrame(12, Scope::Response, v)); }
    // Press and Release are separate scripts so that a test can check the held state in between.
    // The three frames let the input step be played before the caller looks at the result.
    void Press() {
        Frames(1);
        Script(At(1) + " mouse down 0 " + Px(*row->component()->item()) + "\n");
        Frames(3);
    }
    void Release() {
        Script(At(1) + " mouse up 0 " + Px(*row->component()->item()) + "\n");
        Frames(3);
    }
    // Texts in the order they were sent, over the whole test and not since the last call.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& v : tav.nodeValues) out.push_back(v.text);
        return out;
    }

    SG::Pulse node{&scene};
    kplIGui3dTavRowPulseProController* row = nullptr;
    std::unique_ptr<pulseMVController> controller;
};

} // namespace

TEST_F(PulseControllerTest, PressAndReleaseWriteOneThenZeroAndServerValuesMoveTheRow) {
    node.boldText = true;
    Make();
    EXPECT_TRUE(row->baseItemRow()->boldText());
    // The comparison allows a small error because 0.8 has no exact float form.
    EXPECT_NEAR(row->baseItemRow()->overflowScale().x, 0.8f, 1e-6f);

    Press();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(row->isFeedbackBarVisible());
    Release();
    // No server frame arrives between press and release, so the release writes its 0 without
    // waiting for an answer to the 1.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(tav.nodeValues[0].reference, "12");

    // The server reports the button held: the row shows it, the bar goes.
    ServerValue(1);
    EXPECT_TRUE(row->GetValue());
    EXPECT_FALSE(row->isFeedbackBarVisible());

    // A press while the node holds 1 writes nothing and shows no bar; the release writes 0.
    Press();
    EXPECT_EQ(tav.nodeValues.size(), 2u);
    EXPECT_FALSE(row->isFeedbackBarVisible());
    Release();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"1", "0", "0"}));
    EXPECT_TRUE(row->isFeedbackBarVisible());

    // A value that is neither 0 nor 1 only moves the bar.
    const bool shown = row->GetValue();
    ServerValue(2);
    EXPECT_FALSE(row->isFeedbackBarVisible());
    EXPECT_EQ(row->GetValue(), shown);
    // Three writes in total, all from the button: the server values 1 and 2 were not echoed.
    EXPECT_EQ(tav.nodeValues.size(), 3u);

    node.isBlinking = true;
    node.isDisable = true;
    // Setting the two flags does not tell the row anything by itself; the callback is run by hand
    // to make the controller apply them.
    node.onGuiBehaviourChangeCallback()(&node);
    EXPECT_TRUE(row->isBlinking());
    EXPECT_TRUE(row->IsDisable());
}

TEST_F(PulseControllerTest, EveryStoredEventIsThePressAndTheCalendarDaysTravelAsDateTexts) {
    kpl::Ruvo::SceneWeekTimerCollection timers;
    kpl::Ruvo::SceneWeekTimer* timer = timers.AddTimerWeek("Bell", 5, true);
    // Stored as "0" on purpose: the edits below must still send "1", which shows that the value is
    // not copied from the stored event.
    timer->AddEvent(7, 30, 0, 0x80 | 0x01, 0, "0");
    node.SetTimers(&timers);
    Make();
    vnUtility::set_editMode(EEditMode::Timer);
    controller->options().onBuildOptions();
    auto* panel = dynamic_cast<FakeTimerPanelController*>(controller->options().timerPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->lines.size(), 1u);
    ASSERT_NE(panel->lines[0]->copy.pulseRow, nullptr);
    EXPECT_FALSE(panel->lines[0]->copy.pulseRow->GetValue()) << "the copy shows the button released";
    EXPECT_EQ(panel->lines[0]->copy.pulseRow->item()->eVisualStyle(), kplGui3dItemEVisualStyle::SummaryStyle);

    // An edit to run, with the time and day mask under which the resulting event is looked up.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::uint8_t hour, minutes, days;
    };
    // The first two steps edit the stored 07:30 Monday event, so its mask stays 0x81. The third
    // adds 18:00 on day 0x02, which becomes 0x82 with the enabled bit.
    const Step steps[] = {
        {"state", [&] { panel->EditState(*panel->lines[0], false); }, 7, 30, 0x81},
        {"value", [&] { panel->EditValue(*panel->lines[0]); }, 7, 30, 0x81},
        {"create", [&] { panel->NewLine(0x02, 18, 0); }, 18, 0, 0x82},
    };
    for (const Step& step : steps) {
        // Each step is measured against the count just before it, so it must send exactly one
        // timer whatever the earlier steps sent.
        const std::size_t before = tav.timers.size();
        step.act();
        ASSERT_EQ(tav.timers.size(), before + 1) << step.what;
        const auto events = tav.timers.back()->GetEvent(step.hour, step.minutes, 0, step.days, 0);
        ASSERT_EQ(events.size(), 1u) << step.what;
        EXPECT_EQ(events[0]->value(), "1") << step.what;
    }

    // The calendar starts with no days, so the list sent next holds just the three picked ones.
    Reply("Timer", "12", {{"days_get", "[]"}});
    // Dates travel month first with the time included: Day(2024, 3, 9) becomes "03/09/2024
    // 00:00:00".
    panel->SelectCalendar({Day(2024, 3, 1), Day(2024, 3, 2), Day(2024, 3, 9)});
    EXPECT_EQ(written.back().plugin, "timer");
    EXPECT_EQ(written.back().parameters,
              (Params{{"days_set", R"(["03/01/2024 00:00:00","03/02/2024 00:00:00","03/09/2024 00:00:00"])"}}));
}

TEST_F(PulseControllerTest, ForcedTimerEntriesCarryThePressAndDestroyWithThePanelOpenSendsNothing) {
    // Set before the controller is built, because an added entry takes its value from the node; it
    // is therefore "1" below.
    ServerValue(1);
    Make();
    vnUtility::set_editMode(EEditMode::ForceTimer);
    controller->options().onBuildOptions();
    auto* panel = dynamic_cast<FakeForceTimerPanelController*>(controller->options().forceTimerPanel());
    ASSERT_NE(panel, nullptr);
    panel->PressAdd();
    ASSERT_EQ(panel->rows.size(), 1u);
    ASSERT_NE(panel->rows[0]->copy.pulseRow, nullptr);
    EXPECT_TRUE(panel->rows[0]->copy.pulseRow->GetValue()) << "an added entry shows the node held";
    EXPECT_EQ(panel->rows[0]->componentValue(), "1");

    // Both counts are taken with the panel open and a row added but unsaved, so any change after
    // this point comes from Destroy.
    const std::size_t tunnelHandlers = tunnel.onValueChangeCallback().Count();
    const std::size_t requests = written.size();
    // Destroy stands in for leaving without the back button: it must drop the unsaved row and not
    // write it.
    controller->Destroy();
    EXPECT_EQ(tunnel.onValueChangeCallback().Count(), tunnelHandlers - 1) << "the reply handler is off the tunnel";
    EXPECT_EQ(written.size(), requests) << "nothing saved";
    EXPECT_EQ(controller->referenceID(), "-1");
    // One frame passes before the panels are counted, so a removal that waits for the end of the
    // frame has taken place.
    Frames(1);
    EXPECT_EQ(LivePanels(), 0);
    // A late answer for the old reference must find nobody listening and cause no further request.
    Reply("ForceTimer", "12", {{"get", ForceTimerModel::ToJSON({{Day(2024, 3, 1), Day(2024, 3, 2), "1", ""}})}});
    EXPECT_EQ(written.size(), requests);
}
