// The switch controller on real switch rows: the edit-mode reaction, taps and server
// values in both directions, the switch modes with and without the node's cache, the
// recording, the GUI rules, and what Destroy leaves behind.
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/actuators/switchMVController.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

using namespace controllers_test;

namespace {

class SwitchControllerTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        node.reference = "12";
        row = NewSwitchRow();
    }
    void TearDown() override {
        controller.reset();
        ActuatorTest::TearDown();
    }
    switchMVController& Make(vnISceneController* sc = nullptr) {
        controller = std::make_unique<switchMVController>(&node, &tav, row, sc);
        return *controller;
    }
    void ServerValue(std::uint8_t v) { node.SetValue(scene_test::MakeFrame(12, Scope::Response, v)); }
    kplGui3dTavRowProController& Base() { return *row->baseItemRow(); }

    SG::Switch node{&scene};
    kplIGui3dTavRowSwitchProController* row = nullptr;
    std::unique_ptr<switchMVController> controller;
};

} // namespace

TEST_F(SwitchControllerTest, EditModesSetTheTimerModeAndFavouritesMarkNodesOfTheSameReference) {
    vnUtility::set_editMode(EEditMode::Timer);
    Make(&sceneController);
    EXPECT_TRUE(row->isTimerMode()) << "timer mode before any node event";

    vnUtility::set_editMode(EEditMode::Normal);
    EXPECT_FALSE(row->isTimerMode());
    vnUtility::set_editMode(EEditMode::ForceTimer);
    vnUtility::set_editMode(EEditMode::Zwave);
    EXPECT_TRUE(row->isTimerMode()) << "Zwave leaves the row as it was";

    // Another node object with the same reference text counts.
    SG::Switch other(&scene);
    other.reference = "12";
    SG::Favorites favorites(&scene);
    favorites.favoriteList = {&other};
    sceneController.favorites = &favorites;
    vnUtility::set_editMode(EEditMode::Favorites);
    EXPECT_TRUE(Base().isConfirmActionBarVisible());
    vnUtility::set_editMode(EEditMode::Info);
    EXPECT_FALSE(Base().isConfirmActionBarVisible()) << "every mode change first hides the bar";
    EXPECT_FALSE(row->isTimerMode());

    other.reference = "13";
    vnUtility::set_editMode(EEditMode::Favorites);
    EXPECT_FALSE(Base().isConfirmActionBarVisible());

    // A favourites tap adds the node and shows the bar.
    controller->options().onBuildOptions();
    ASSERT_EQ(sceneController.added.size(), 1u);
    EXPECT_EQ(sceneController.added[0], &node);
    EXPECT_TRUE(Base().isConfirmActionBarVisible());
}

TEST_F(SwitchControllerTest, ATapSendsTheNewValueAndTheServersAnswerDecidesWhatTheRowShows) {
    Make();
    ServerValue(0);
    ASSERT_TRUE(tav.nodeValues.empty()) << "a server value never sends anything";
    EXPECT_FALSE(row->isFeedbackBarVisible());

    Tap(*row);
    ASSERT_EQ(tav.nodeValues.size(), 1u);
    EXPECT_EQ(tav.nodeValues[0].reference, "12");
    EXPECT_EQ(tav.nodeValues[0].text, "1");
    EXPECT_TRUE(row->GetValue());
    EXPECT_TRUE(row->isFeedbackBarVisible());

    ServerValue(1);
    EXPECT_TRUE(row->GetValue());
    EXPECT_FALSE(row->isFeedbackBarVisible());

    Tap(*row);
    ASSERT_EQ(tav.nodeValues.size(), 2u);
    EXPECT_EQ(tav.nodeValues[1].text, "0");
    ServerValue(1); // the server keeps it on: the row flips back
    EXPECT_TRUE(row->GetValue());
    EXPECT_FALSE(row->isFeedbackBarVisible());

    ServerValue(2); // no state: the row stays as it is
    EXPECT_TRUE(row->GetValue());
    EXPECT_EQ(tav.nodeValues.size(), 2u);
}

TEST_F(SwitchControllerTest, SendOnlyOffSendsOnlyChangesUnlessTheNodeHasNoCache) {
    node.switchMode = SG::ESwitchMode::SendOnlyOff;
    Make();
    EXPECT_EQ(row->switchMode(), EGfxSwitchMode::SendOnlyOff);
    Tap(*row);
    Tap(*row);
    EXPECT_TRUE(tav.nodeValues.empty()) << "the node holds 0 already";

    node.withoutCache = true;
    Tap(*row);
    Tap(*row);
    ASSERT_EQ(tav.nodeValues.size(), 2u);
    EXPECT_EQ(tav.nodeValues[0].text, "0");
    EXPECT_EQ(tav.nodeValues[1].text, "0");
}

TEST_F(SwitchControllerTest, TapsWhileRecordingGoIntoTheRecording) {
    Make();
    vnUtility::set_editMode(EEditMode::Recording);
    scene.sceneRecorder().Start("77");
    Tap(*row);
    Tap(*row);
    ASSERT_EQ(tav.nodeValues.size(), 2u);
    const std::string records = scene.sceneRecorder().ToLogicString(false);
    EXPECT_NE(records.find(R"("pid":"12","value":"1")"), std::string::npos) << records;
    EXPECT_NE(records.find(R"("pid":"12","value":"0")"), std::string::npos) << records;
}

TEST_F(SwitchControllerTest, ConstructionCopiesTheNodeAndTheGuiRulesReachTheRow) {
    node.boldText = true;
    node.switchMode = SG::ESwitchMode::SendOnlyOn;
    node.SetValue(scene_test::MakeFrame(12, Scope::Response, 1));
    Make();
    EXPECT_TRUE(row->GetValue());
    EXPECT_TRUE(Base().boldText());
    EXPECT_NEAR(Base().overflowScale().x, 0.8f, 1e-6f);
    EXPECT_EQ(row->switchMode(), EGfxSwitchMode::SendOnlyOn);
    EXPECT_EQ(controller->referenceID(), "12");
    EXPECT_EQ(controller->baseGfx(), row);

    node.isHide = true;
    node.onGuiBehaviourChangeCallback()(&node);
    EXPECT_TRUE(row->IsHide());

    switchMVController unbound(nullptr, &tav, row, nullptr);
    EXPECT_EQ(unbound.referenceID(), "-1");
    EXPECT_FALSE(unbound.isValid());
}

// Every answer runs the node's rules; the line of the row's state is written when the
// state changes (a row starts shown, enabled and not blinking), not once an answer.
TEST_F(SwitchControllerTest, TheStateLineIsWrittenOnlyWhenTheRulesChangeWhatTheRowShows) {
    tavtest::LogCapture log;
    Make();
    for (int i = 0; i < 6; ++i) ServerValue(static_cast<std::uint8_t>(i % 2));
    EXPECT_EQ(0u, log.Count("IsHide:"));

    node.blinkIcon = "always";
    ServerValue(1);
    ServerValue(0);
    EXPECT_TRUE(row->isBlinking());
    node.hideIcon = "always";
    ServerValue(1);
    node.blinkIcon = "never";
    node.hideIcon = "never";
    ServerValue(0);
    ServerValue(1);
    const std::vector<std::string> expected = {
        "12 IsHide: False - IsDisable: False - isBlinking : True",
        "12 IsHide: True - IsDisable: False - isBlinking : True",
        "12 IsHide: False - IsDisable: False - isBlinking : False",
    };
    std::vector<std::string> lines;
    for (const std::string& line : log.Lines())
        if (line.find("IsHide:") != std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines, expected);
    EXPECT_FALSE(row->IsHide());
}

// While the row's list keeps it out of view, answers and rule changes wait; the row shows
// them, as they are then, when the list switches it on again; in view they show at once.
TEST_F(SwitchControllerTest, ARowOutOfViewShowsWhatCameMeanwhileWhenItComesIntoView) {
    Make();
    ServerValue(0);
    kplIGui3dItem* item = row->item();
    auto leave = [&] { // as the list switches a row off out of view, and on again
        item->set_isOutOfView(true);
        item->set_isActive(false);
    };
    auto come = [&] {
        item->set_isActive(true);
        item->set_isOutOfView(false);
    };
    leave();
    ServerValue(1);
    node.hideIcon = "always";
    node.blinkIcon = "always";
    ServerValue(1);
    EXPECT_FALSE(row->GetValue());
    EXPECT_FALSE(row->IsHide());
    EXPECT_FALSE(row->isBlinking());
    item->set_isActive(true); // switched on by another hand: the list's mark still holds
    EXPECT_FALSE(row->GetValue());
    item->set_isActive(false);
    come();
    EXPECT_TRUE(row->GetValue());
    EXPECT_TRUE(row->IsHide());
    EXPECT_TRUE(row->isBlinking());

    node.hideIcon = "never";
    ServerValue(0);
    EXPECT_FALSE(row->GetValue());
    EXPECT_FALSE(row->IsHide());

    // what waits when the controller goes is never shown
    leave();
    ServerValue(1);
    controller->Destroy();
    come();
    EXPECT_FALSE(row->GetValue());
}

TEST_F(SwitchControllerTest, DestroyLeavesNoHandlerAndMayRunTwice) {
    const std::size_t editMode = vnUtility::onChangeEditMode().Count();
    const std::size_t rowValue = row->onValueChangeCallback().Count();
    const std::size_t rowComponent = row->onClickComponentCallback().Count();
    Make();
    EXPECT_GT(node.onValueChangeCallback().Count(), 0u);
    controller->Destroy();
    controller->Destroy();
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editMode);
    EXPECT_EQ(node.onValueChangeCallback().Count(), 0u);
    EXPECT_EQ(node.onGuiBehaviourChangeCallback().Count(), 0u);
    EXPECT_EQ(node.onTimerChangeCallback().Count(), 0u);
    EXPECT_EQ(row->onValueChangeCallback().Count(), rowValue);
    EXPECT_EQ(row->onClickComponentCallback().Count(), rowComponent);
    EXPECT_EQ(controller->referenceID(), "-1");

    Tap(*row); // a row event after Destroy finds no handler
    EXPECT_TRUE(tav.nodeValues.empty());
}
