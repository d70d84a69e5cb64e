// The combo controller on a real drop-down row: the offered items and their mapping to
// the node's value both ways (values no item has, an empty list), read-only nodes, the
// text-only and map-style looks, and what its editors store and send.
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/actuators/comboMVController.h"
#include "services/ForceTimerModel.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "widgets/values/kplGui3dTavRowDropDownPro.h"

#include <gtest/gtest.h>

using namespace controllers_test;
using Params = tavtest::TunnelResponder::Parameters;
using ViewMode = kpl::Ruvo::SceneGraph::EComponentGuiViewMode;

namespace {

// Keeps a real drop-down row and a combo node on which the middle description is disabled, so that
// positions in the list and description indexes differ: C is item 1 but stands for value 2. A
// mapping that mixed up the two would pass with three enabled descriptions and fails here.
class ComboControllerTest : public ActuatorTest {
protected:
    // SetUp makes the row but no controller, so a test can still change the node's descriptions,
    // view mode or read-only flag before it calls Make.
    void SetUp() override {
        ActuatorTest::SetUp();
        node.reference = "17";
        node.descriptions = {"A", "B", "C"};
        node.descriptionsEnabled = {true, false, true};
        node.icons.resize(3);
        NewRow();
    }
    void TearDown() override {
        // The controller was given pointers to the row, the node and the scene controller, and the
        // base TearDown takes away the tunnel manager and main controller, so it has to go first.
        controller.reset();
        ActuatorTest::TearDown();
    }
    // Points shell and row at a fresh row. A controller made earlier keeps the old one, so reset
    // it before calling this a second time.
    void NewRow() {
        shell = &MakeRow<kplGui3dTavRowDropDownPro>("combo", 1.0f, RowH(), kplGui3dItemEVisualStyle::RowStyle);
        row = &shell->controller();
        row->baseItemRow()->set_label("Fan speed");
        row->Update();
        Frames(1);
    }
    // The new controller is constructed before the assignment destroys an old one. Reset the old
    // one first if two must not be connected to the node at once.
    comboMVController& Make() {
        controller = std::make_unique<comboMVController>(&node, &tav, row, nullptr, &sceneController, false);
        return *controller;
    }
    // The frame is addressed to 17 to match node.reference, and its Response scope makes it count
    // as coming from the server.
    void ServerValue(std::uint8_t v) { node.SetValue(scene_test::MakeFrame(17, Scope::Response, v)); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (int i = 0; i < row->countItems(); ++i) out.push_back(row->GetItem(i)->name);
        return out;
    }
    static bool ListOpen() { return F().m_dropdownList.get()->item()->isActive(); }

    SG::Combo node{&scene};
    kplGui3dTavRowDropDownPro* shell = nullptr;
    kplGui3dTavRowDropDownProController* row = nullptr;
    std::unique_ptr<comboMVController> controller;
};

} // namespace

TEST_F(ComboControllerTest, EnabledDescriptionsAreOfferedAndMapToTheNodesValueBothWays) {
    ServerValue(2);
    Make();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C"}));
    // Each pair is an item position and a description index: B is left out, so C moves up to
    // position 1 and keeps value 2.
    EXPECT_EQ(controller->dropDownItemsIndexes(), (comboMVController::ItemIndexes{{0, 0}, {1, 2}}));
    EXPECT_EQ(row->selectedItem(), 1) << "value 2 is the second item";
    EXPECT_TRUE(tav.nodeValues.empty()) << "showing a value sends nothing";

    // Values that no offered item has select nothing and send nothing.
    for (std::uint8_t v : {1, 7}) {
        // 1 is the index of the disabled B, and 7 lies beyond the three descriptions.
        ServerValue(v);
        EXPECT_EQ(row->selectedItem(), -1) << int(v);
    }
    EXPECT_TRUE(tav.nodeValues.empty());

    ServerValue(0);
    EXPECT_EQ(row->selectedItem(), 0);
    row->set_selectedItem(1); // the user picks C
    // Item 1 goes out as the text "2", the description index and not the position. The feedback
    // bar then stays up until the server reports the value.
    ASSERT_EQ(tav.nodeValues.size(), 1u);
    EXPECT_EQ(tav.nodeValues[0].text, "2");
    EXPECT_TRUE(row->isFeedbackBarVisible());
    ServerValue(2);
    EXPECT_FALSE(row->isFeedbackBarVisible());
    // Both picks send, taking the count from 1 to 3. Returning to C is sent although the server
    // last reported 2, so a pick is not compared with the server's last value alone.
    row->set_selectedItem(0);
    row->set_selectedItem(1);
    ASSERT_EQ(tav.nodeValues.size(), 3u);
    // Picking what the node already holds sends nothing.
    ServerValue(2);
    // Clearing the selection first makes the next line a real change from -1 to 1, so it is the
    // node's value that holds back the send, and not an unchanged selection.
    row->set_selectedItem(-1);
    row->set_selectedItem(1);
    EXPECT_EQ(tav.nodeValues.size(), 3u);
}

TEST_F(ComboControllerTest, ANodeWithoutOfferedItemsSelectsNothing) {
    node.descriptionsEnabled = {false, false, false};
    Make();
    EXPECT_EQ(row->countItems(), 0);
    EXPECT_EQ(row->selectedItem(), -1);
    ServerValue(1);
    EXPECT_EQ(row->selectedItem(), -1);
    // Both lookups have to cope with a miss: no item for a value gives -1, and no value for item 1
    // in a map that holds only item 0 gives nullopt.
    EXPECT_EQ(comboMVController::ItemOf({}, 0), -1);
    EXPECT_EQ(comboMVController::ValueOf({{0, 2}}, 1), std::nullopt);
}

TEST_F(ComboControllerTest, AReadOnlyNodeOpensNeitherTheListNorTheEditors) {
    node.onlyView = true;
    Make();
    EXPECT_TRUE(row->isReadOnly());
    Click(*row->dropDown()->item());
    EXPECT_FALSE(ListOpen());
    vnUtility::set_editMode(EEditMode::ForceTimer);
    Click(*row->dropDown()->item());
    // Calling the callback directly goes past the row's own input handling, so the editor has to
    // stay shut on the controller's side too.
    row->onClickComponentCallback()();
    Frames(1);
    EXPECT_EQ(LivePanels(), 0);
    EXPECT_TRUE(written.empty());
}

TEST_F(ComboControllerTest, ViewModeAndSceneStyleDecideTextsAndArrow) {
    struct Case {
        bool map;
        ViewMode mode;
        std::vector<std::string> names;
        bool arrowDisabled;
        bool onlyText;
    };
    // Map style in Classic mode blanks the texts but still offers both items. It also disables the
    // arrow, except in ClassicWithText, while the text-only look depends on the view mode alone.
    const Case cases[] = {
        {false, ViewMode::Classic, {"A", "C"}, false, false},
        {false, ViewMode::TextOnly, {"A", "C"}, false, true},
        {true, ViewMode::Classic, {"", ""}, true, false},
        {true, ViewMode::ClassicWithText, {"A", "C"}, false, false},
        {true, ViewMode::TextOnly, {"A", "C"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.map ? "map " : "list ") + ToString(c.mode));
        // The old controller goes before its row is replaced, and the style and mode are set
        // before Make builds the items from them.
        controller.reset();
        NewRow();
        scene.isGuiMapStyle = c.map;
        node.viewMode = c.mode;
        Make();
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(row->isDropDownArrowDisabled(), c.arrowDisabled);
        EXPECT_EQ(row->isOnlyText(), c.onlyText);
    }
}

TEST_F(ComboControllerTest, EditorsStoreTheDescriptionIndexAndSaveWhatTheServerSent) {
    ServerValue(2);
    kpl::Ruvo::SceneWeekTimerCollection timers;
    kpl::Ruvo::SceneWeekTimer* timer = timers.AddTimerWeek("Fan", 5, true);
    timer->AddEvent(7, 0, 0, 0x81, 0, "1");
    // "fast" is no number, so this event has no item to show and its line falls back to the row's
    // value, 2.
    timer->AddEvent(8, 0, 0, 0x81, 0, "fast");
    node.SetTimers(&timers);
    Make();

    vnUtility::set_editMode(EEditMode::Timer);
    controller->options().onBuildOptions();
    auto* panel = dynamic_cast<FakeTimerPanelController*>(controller->options().timerPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->lines.size(), 2u);
    EXPECT_EQ(panel->lines[0]->GetValue(), "1") << "a copy offers every description";
    EXPECT_EQ(panel->lines[0]->copy.dropDownRow->countItems(), 3);
    EXPECT_EQ(panel->lines[1]->GetValue(), "2") << "the row's current value";
    panel->NewLine(0x04, 18, 0);
    // The new line's day bits 0x04 are stored with bit 7 added, giving 0x84.
    EXPECT_EQ(tav.timers.back()->GetEvent(18, 0, 0, 0x84, 0).at(0)->value(), "0");
    // The copy offers all three descriptions, so C is item 2 here, while on the row itself it is
    // item 1.
    panel->lines[0]->copy.dropDownRow->set_selectedItem(2);
    panel->EditValue(*panel->lines[0]);
    EXPECT_EQ(tav.timers.back()->GetEvent(7, 0, 0, 0x81, 0).at(0)->value(), "2");
    panel->PressBack();

    // Back in the forced-timer panel after a valid reply and a change sends "set"; the entry
    // the row could not read goes with the row's current value.
    vnUtility::set_editMode(EEditMode::ForceTimer);
    controller->options().onBuildOptions();
    auto* force = dynamic_cast<FakeForceTimerPanelController*>(controller->options().forceTimerPanel());
    ASSERT_NE(force, nullptr);
    const platform::DateTime day = platform::DateTime::FromParts(2024, 3, 1, 8, 0).value();
    Reply("ForceTimer", "17", {{"get", ForceTimerModel::ToJSON({{day, day, "0", ""}, {day, day, "x", ""}})}});
    ASSERT_EQ(force->rows.size(), 2u);
    const platform::DateTime later = platform::DateTime::FromParts(2024, 3, 1, 9, 0).value();
    // Moving one end date makes the list count as changed; without it back would send nothing.
    force->rows[0]->end = later;
    force->PressBack();
    // The unreadable "x" is saved as "2", and both entries receive the node's reference "17" in
    // place of the empty one.
    EXPECT_EQ(written.back().parameters,
              (Params{{"set", ForceTimerModel::ToJSON({{day, later, "0", "17"}, {day, day, "2", "17"}})}}));
}
