// The switch controller's forced-timer mode with the factory's own forced-timer panel and
// rows: the logic engine's entry shows as a row with a switch copy, an added row starts a
// minute from now, and back sends both entries with the node's reference.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "controllers/actuators/switchMVController.h"
#include "core/kplJson.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "widgets/events/kplGui3dTavForceTimerProController.h"
#include "widgets/timers/kplGui3dTavRowForceTimerProController.h"

#include <gtest/gtest.h>

using namespace controllers_test;

namespace {

class RealForceTimerPanelTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        // The clock is fixed before the hooks are installed with it; the added row's start time is
        // computed from 10:00.
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 13, 10, 0));
        m_hooks.Install(clock);
        // Comes after the base SetUp, so the controller opens the factory's own panel. The cast to
        // the concrete panel type in the test depends on it.
        vnFactory::InstallCreateForceTimer(&vnFactoryCreators::CreateForceTimer);
        // The width is 2 x 1080 / 1920 = 1.125 against a height of 2, the shape of a 1080 by 1920
        // screen. The title bar buttons have to lie on that screen for the clicks to hit them.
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
        // The hooks are removed last, after the controller and the base fixture are done with
        // them.
        m_hooks.Uninstall();
    }

    toolkit_test::TimeControlsHooks m_hooks;
    SG::Switch node{&scene};
    kplIGui3dTavRowSwitchProController* row = nullptr;
    std::unique_ptr<switchMVController> controller;
};

} // namespace

TEST_F(RealForceTimerPanelTest, TheForceTimerModeOpensTheRealPanelAndBackSendsEveryRow) {
    tavtest::LogCapture log;
    vnUtility::set_editMode(EEditMode::ForceTimer);
    controller->options().onBuildOptions();
    auto* panel = dynamic_cast<kplGui3dTavForceTimerProController*>(controller->options().forceTimerPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->label(), "Hall light");
    // The stored value "0" differs from the node's 1, so the row can show "0" only if it read the
    // entry.
    Reply("ForceTimer", "12",
          {{"get", R"([{ "startDate":"03/10/2030 08:00:00","endDate":"03/10/2030 10:00:00","value":"0",)"
                   R"("componentID":"12"}])"}});
    Frames(2);
    ASSERT_EQ(panel->rows().size(), 1u);
    auto* entry = dynamic_cast<kplGui3dTavRowForceTimerProController*>(panel->rows()[0]);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->embedded(), nullptr);
    EXPECT_EQ(entry->componentValue(), "0");
    EXPECT_EQ(entry->uiStyle(), EForceTimerRowStyle::StartEndDate);

    // The right title bar button adds a row and the left one goes back, which also saves.
    Click(*panel->titleBar()->buttonRight()->item());
    ASSERT_EQ(panel->rows().size(), 2u);
    const platform::DateTime start = panel->rows()[1]->startDateTime();
    EXPECT_EQ(start.ToString("yyyy-MM-dd HH:mm"), "2024-05-13 10:01") << "now plus a minute";
    EXPECT_EQ(panel->rows()[1]->componentValue(), "1") << "the node's value";

    // Earlier requests are dropped, so the last message read below must come from pressing back.
    written.clear();
    Click(*panel->titleBar()->buttonLeft()->item());
    EXPECT_EQ(controller->options().forceTimerPanel(), nullptr);
    ASSERT_FALSE(written.empty());
    const tavtest::TunnelResponder::Message& set = written.back();
    std::string list;
    // The list travels as text under the "set" key among the message's parameters, so it is picked
    // out by name and parsed.
    for (const auto& [key, value] : set.parameters)
        if (key == "set") list = value;
    const auto entries = kpl::kplJson::ParseAsArray(list);
    ASSERT_TRUE(entries) << list;
    ASSERT_EQ(entries->size(), 2u) << list;
    // The added row never had a component id from the server, so finding "12" on both entries
    // shows that saving fills it in.
    for (const auto& e : *entries) EXPECT_EQ((*e.asObject())["componentID"].TextForm().value_or(""), "12") << list;
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("cannot open"), std::string::npos) << line;
}
