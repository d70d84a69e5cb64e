// The seeker controller on a real seeker row: taps on its buttons through the input
// system and what the server client writes for them, the server's reports, the values
// its week-timer events and forced-timer entries carry (texts that name no state
// included), and the icon-style copies.
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/actuators/seekerMVController.h"
#include "link/RuvoTavClient.h"
#include "services/ForceTimerModel.h"
#include "tests/support/RecordingTavCommands.h"
#include "widgets/values/kplGui3dTavRowSeekerPro.h"

#include <gtest/gtest.h>

using namespace controllers_test;
using V = kpl::Ruvo::SceneGraph::ESeekerValue;

namespace {

class SeekerControllerTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        node.reference = "30";
        node.prev()->reference = "31";
        node.next()->reference = "32";
        shell = &MakeRow<kplGui3dTavRowSeekerPro>("seeker", 1.0f, RowH(), kplGui3dItemEVisualStyle::RowStyle);
        row = shell->kplController();
        row->baseItemRow()->set_label("Scenes");
        row->Update();
        Frames(1);
    }
    void TearDown() override {
        controller.reset();
        ActuatorTest::TearDown();
    }
    seekerMVController& Make() {
        controller = std::make_unique<seekerMVController>(&node, &tav, row, &sceneController);
        return *controller;
    }
    void TapNext() { Click(*shell->controller().buttonNext()->item()); }
    // What the server client writes for the node's value as it stands.
    std::vector<std::pair<std::uint32_t, int>> Wire() {
        tavtest::RecordingTavCommands commands;
        kpl::Ruvo::TavClient::DispatchNodeValue(&commands, nullptr, &node);
        std::vector<std::pair<std::uint32_t, int>> out;
        for (const auto& s : commands.sent) out.emplace_back(s.uid, s.byteValue);
        return out;
    }

    SG::Seeker node{&scene};
    kplGui3dTavRowSeekerPro* shell = nullptr;
    kplIGui3dTavRowSeekerProController* row = nullptr;
    std::unique_ptr<seekerMVController> controller;
};

} // namespace

TEST_F(SeekerControllerTest, ATapStartsTheScenarioOnceUntilTheServerReportsItStopped) {
    Make();
    TapNext();
    TapNext();
    ASSERT_EQ(tav.nodeValues.size(), 1u) << "the node still holds NextPlay";
    EXPECT_EQ(tav.nodeValues[0].text, std::to_string(static_cast<int>(V::NextPlay)));
    EXPECT_TRUE(row->isFeedbackBarVisible());

    // The server reports the next scenario stopped: the row shows it, a tap starts it again.
    node.SetValue(scene_test::MakeFrame(32, Scope::Response, 0));
    EXPECT_EQ(row->GetValue(), V::NextStop);
    EXPECT_FALSE(row->isFeedbackBarVisible());
    TapNext();
    ASSERT_EQ(tav.nodeValues.size(), 2u);
    EXPECT_EQ(Wire(), (std::vector<std::pair<std::uint32_t, int>>{{32, 1}}));
}

TEST_F(SeekerControllerTest, EachStateWritesItsScenariosParameterAndIdleNothing) {
    struct Case {
        V value;
        const char* prevReference;
        std::vector<std::pair<std::uint32_t, int>> wire;
    };
    const Case cases[] = {
        {V::PrevPlay, "31", {{31, 1}}},
        {V::PrevStop, "31", {{31, 0}}},
        {V::NextPlay, "31", {{32, 1}}},
        {V::NextStop, "31", {{32, 0}}},
        {V::Idle, "31", {}},
        {V::PrevPlay, "scene-a", {}},
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.value) + " " + c.prevReference);
        node.prev()->reference = c.prevReference;
        // From another state, so that the node takes the value and sends it.
        row->onValueChangeCallback()(row, c.value == V::NextStop ? V::PrevStop : V::NextStop);
        const std::size_t before = tav.nodeValues.size();
        row->onValueChangeCallback()(row, c.value);
        ASSERT_EQ(tav.nodeValues.size(), before + 1);
        EXPECT_EQ(Wire(), c.wire);
    }
}

TEST_F(SeekerControllerTest, StoredValuesShowTheirStateAndOthersTheRowsCurrentOne) {
    node.SetValue(scene_test::MakeFrame(31, Scope::Response, 1)); // PrevPlay
    kpl::Ruvo::SceneWeekTimerCollection timers;
    kpl::Ruvo::SceneWeekTimer* timer = timers.AddTimerWeek("Evening", 5, true);
    timer->AddEvent(7, 0, 0, 0x81, 0, "3");
    timer->AddEvent(8, 0, 0, 0x81, 0, "9");
    timer->AddEvent(9, 0, 0, 0x81, 0, "next");
    node.SetTimers(&timers);
    Make();
    EXPECT_EQ(row->GetValue(), V::PrevPlay);

    vnUtility::set_editMode(EEditMode::Timer);
    controller->options().onBuildOptions();
    auto* panel = dynamic_cast<FakeTimerPanelController*>(controller->options().timerPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->lines.size(), 3u) << "the list goes on filling";
    const char* shown[] = {"3", "1", "1"};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(panel->lines[i]->GetValue(), shown[i]) << i;
    kplIGui3dTavRowSeekerProController* copy = panel->lines[0]->copy.seekerRow;
    EXPECT_EQ(copy->interactionMode(), ESeekerInteractionMode::Selection);
    EXPECT_EQ(copy->item()->eVisualStyle(), kplGui3dItemEVisualStyle::IconStyle);

    // A new event carries "0"; an edited value the line's.
    panel->NewLine(0x04, 18, 0);
    EXPECT_EQ(tav.timers.back()->GetEvent(18, 0, 0, 0x84, 0).at(0)->value(), "0");
    panel->lines[0]->copy.seekerRow->SetValue(V::NextStop);
    panel->EditValue(*panel->lines[0]);
    EXPECT_EQ(tav.timers.back()->GetEvent(7, 0, 0, 0x81, 0).at(0)->value(), "4");
    panel->PressBack();

    // Forced-timer entries: a number past the states, or no number, still gets an entry.
    vnUtility::set_editMode(EEditMode::ForceTimer);
    controller->options().onBuildOptions();
    auto* force = dynamic_cast<FakeForceTimerPanelController*>(controller->options().forceTimerPanel());
    ASSERT_NE(force, nullptr);
    const platform::DateTime day = platform::DateTime::FromParts(2024, 3, 1, 8, 0).value();
    Reply("ForceTimer", "30",
          {{"get", ForceTimerModel::ToJSON({{day, day, "2", ""}, {day, day, "7", ""}, {day, day, "soon", ""}})}});
    ASSERT_EQ(force->rows.size(), 3u);
    EXPECT_EQ(force->rows[0]->componentValue(), "2");
    EXPECT_EQ(force->rows[1]->componentValue(), "1");
    EXPECT_EQ(force->rows[2]->componentValue(), "1");
    force->PressAdd();
    EXPECT_EQ(force->rows.back()->componentValue(), "1") << "an added entry shows the node's state";
}
