// The switch controller's timer mode with the factory's own week-timer panel and the
// toolkit's event editor: the panel lists today's events of the timer with the switch
// copies in their lines, and an event added through the editor reaches the client.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "controllers/actuators/switchMVController.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "widgets/events/kplGui3dTavEventSummaryProController.h"
#include "widgets/timers/kplGui3dTavTimerProController.h"

#include <gtest/gtest.h>

using namespace controllers_test;

namespace {

class RealWeekTimerPanelTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 13, 10, 0)); // a Monday
        m_hooks.Install(clock);
        vnFactory::InstallCreateTimer(&vnFactoryCreators::CreateTimer);
        // the app area is the view of the 1080 x 1920 screen, so the panel's buttons are on it
        vnScreen::SetAppWidth(2.f * 1080 / 1920, false);
        vnScreen::SetAppHeight(2, false);
        node.reference = "12";
        node.SetValue(scene_test::MakeFrame(12, Scope::Response, 1));
        row = NewSwitchRow();
        controller = std::make_unique<switchMVController>(&node, &tav, row, &sceneController);
    }
    void TearDown() override {
        controller.reset();
        ActuatorTest::TearDown();
        m_hooks.Uninstall();
    }

    toolkit_test::TimeControlsHooks m_hooks;
    SG::Switch node{&scene};
    kplIGui3dTavRowSwitchProController* row = nullptr;
    std::unique_ptr<switchMVController> controller;
};

} // namespace

TEST_F(RealWeekTimerPanelTest, TheTimerModeOpensTheRealPanelWithTodaysEventsAndAddsThroughTheEditor) {
    kpl::Ruvo::SceneWeekTimerCollection timers;
    kpl::Ruvo::SceneWeekTimer* heating = timers.AddTimerWeek("Morning", 5, true);
    heating->AddEvent(7, 30, 0, 0x80 | 0x01, 0, "1");
    heating->AddEvent(9, 0, 0, 0x80 | 0x02, 0, "1"); // Tuesday
    heating->AddEvent(11, 0, 0, 0x01, 0, "0");       // Monday, disabled
    node.SetTimers(&timers);
    tavtest::LogCapture log;

    vnUtility::set_editMode(EEditMode::Timer);
    controller->options().onBuildOptions();
    auto* panel = dynamic_cast<kplGui3dTavTimerProController*>(controller->options().timerPanel());
    ASSERT_NE(panel, nullptr);
    Frames(2);
    EXPECT_EQ(panel->label(), "Hall light");
    EXPECT_EQ(panel->GetTimerName(0), "Morning");
    EXPECT_EQ(panel->currentDayMask(), 1);
    const auto lines = panel->lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->hours(), 7);
    EXPECT_EQ(lines[0]->GetValue(), "1");
    EXPECT_FALSE(lines[0]->disable());
    EXPECT_EQ(lines[1]->hours(), 11);
    EXPECT_EQ(lines[1]->GetValue(), "0");
    EXPECT_TRUE(lines[1]->disable());
    EXPECT_NE(dynamic_cast<kplGui3dTavEventSummaryProController*>(lines[0])->embedded(), nullptr);

    // the add button opens the editor at now + 2 minutes on Monday; its back arrow adds
    Click(*panel->titleBar()->buttonRight()->item());
    kplIGui3dEventProController* editor = panel->eventController();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->hours(), 10);
    EXPECT_EQ(editor->minutes(), 2);
    editor->set_hours(18);
    editor->set_minutes(15);
    editor->onBackCallback()(editor);
    ASSERT_FALSE(tav.timers.empty());
    const auto added = tav.timers.back()->GetEvent(18, 15, 0, 0x81, 0);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->value(), "0");
    EXPECT_EQ(panel->lines().size(), 3u) << "the list is filled again from the timer";

    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("cannot open"), std::string::npos) << line;
        EXPECT_EQ(line.find("exception"), std::string::npos) << line;
    }
}
