// The chronothermostat controller on the factory's chronothermostat row: how a mode and
// the timer panels' texts become the row's state, the 673-byte write of a toggle, the
// week pop-up with the stand-in and with the real week panel (what opening, editing,
// pasting, the switch and closing send, the layer it leaves, Destroy and reload), the
// handlers each controller leaves behind and a missing panel creator.
#include "tests/controllers/setpoints/ClimateTestSupport.h"

#include "controllers/setpoints/chronothermostatMVController.h"
#include "services/ForceTimerModel.h"
#include "services/vnISceneController.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

using namespace controllers_test;

namespace {

// Minutes are fixed at 0 and the hour defaults to midnight.
platform::DateTime Day(int y, int mo, int d, int h = 0) {
    return platform::DateTime::FromParts(y, mo, d, h, 0).value();
}

class ChronothermostatControllerTest : public ClimateTest {
protected:
    void SetUp() override {
        ClimateTest::SetUp();
        vnFactory::InstallCreateTimer(CreateFake<FakeTimerPanel, kplIGui3dTavTimerProController>);
        vnFactory::InstallCreateForceTimer(CreateFake<FakeForceTimerPanel, kplIGui3dTavForceTimerProController>);
        // The group owns the node and the fixture keeps a plain pointer. The cast is valid because
        // the child was created as this very type.
        node = static_cast<SG::TimedThermostat*>(group.AddChild(std::make_unique<SG::TimedThermostat>(&scene)));
        node->reference = "1600";
        node->name = "Living room programme";
        // The range and step reach the week panel when it opens, where a test reads back 5, 30 and
        // 0.5.
        node->min = 5;
        node->max = 30;
        node->step = 0.5f;
        // A full set of five; the test for missing icons later replaces it with two.
        GiveIcons(*node, 5);
        row = vnFactory::CreateChronotermostatRow("Living room programme").get();
        Frames(1);
    }
    // The controller is released before the base fixture takes the screen down. The pop-up layer
    // is hidden explicitly because a test may end with it still shown.
    void TearDown() override {
        controller.reset();
        SetPointTest::TearDown();
        kpl::Stage::Gui::System::HideLayerPopUp();
    }
    // Replaces an earlier controller. isListViewCmp set to true stands for a row inside a
    // container that is itself shown as a pop-up, which changes who hides the layer at closing.
    chronothermostatMVController& Make(bool isListViewCmp = false) {
        controller = std::make_unique<chronothermostatMVController>(node, &tav, row, &resources, IconAt(0),
                                                                    std::nullopt, isListViewCmp, &sceneController);
        return *controller;
    }
    // Acts as the user's tap on the row. The result is null when the pop-up could not be opened,
    // so callers assert before using it.
    kplIGui3dTavChronothermostatProController* Open() {
        row->onChronothermostatPopUpClick()(row);
        Frames(1);
        return controller->weekPanel();
    }
    // The pop-up's back arrow: the pop-up goes, its close handler runs.
    void Close() {
        // Needs an open pop-up, as the pointer is not checked.
        controller->popUp()->ClosePopUp(true);
        Frames(2);
    }
    // Sums the handlers on the node only. Reload and edit mode are static events and have to be
    // counted separately.
    std::size_t Handlers() const {
        return node->onValueChangeCallback().Count() + node->onGuiBehaviourChangeCallback().Count() +
               node->onTimerChangeCallback().Count();
    }

    SG::Group group{&scene};
    SG::TimedThermostat* node = nullptr;
    kplIGui3dTavRowChronothermostatProController* row = nullptr;
    std::unique_ptr<chronothermostatMVController> controller;
};

INSTANTIATE_TEST_SUITE_P(Panels, ChronothermostatControllerTest, ::testing::Values(EPanels::Fake, EPanels::Real),
                         [](const auto& p) { return p.param == EPanels::Fake ? "Fake" : "Real"; });

} // namespace

TEST_P(ChronothermostatControllerTest, ModesAndStoredTextsBecomeTheRowsState) {
    // construction and reload: 1 on, 0 off, 2 leaves the row; a server frame of 2 is on
    struct Mode {
        std::uint8_t mode;
        bool before, shown;
    };
    // Mode 2 appears twice, with the row on and off beforehand, because only the pair proves that
    // the row keeps its earlier state.
    for (const Mode& m : {Mode{1, false, true}, Mode{0, true, false}, Mode{2, true, true}, Mode{2, false, false}}) {
        SCOPED_TRACE(int(m.mode));
        controller.reset();
        // No controller is alive here, so the frame changes the node only and the row is first set
        // when Make builds the controller.
        ServerByte(*node, m.mode);
        row->SetValue(m.before);
        Make();
        EXPECT_EQ(row->GetValue(), m.shown);
        // Puts the earlier state back, otherwise the reload would start from the right answer and
        // prove nothing.
        row->SetValue(m.before);
        Open();
        vnISceneController::onReloadScene()();
        Frames(2);
        EXPECT_EQ(row->GetValue(), m.shown) << "a reload with the pop-up open shows the mode as construction does";
    }
    row->SetValue(false);
    // The same mode 2 that leaves the row alone at construction turns it on when it arrives as a
    // frame from the server.
    ServerByte(*node, 2);
    EXPECT_TRUE(row->GetValue()) << "a server value of any mode but 0 is on";
    ServerByte(*node, 0);
    EXPECT_FALSE(row->GetValue());
    // Showing a state must never be mistaken for a user's toggle and sent back.
    EXPECT_TRUE(tav.nodeValues.empty());

    if (Panels() == EPanels::Real) return; // the editors are stand-ins either way
    // week-timer events: a byte, not 0, is on
    kpl::Ruvo::SceneWeekTimerCollection timers;
    kpl::Ruvo::SceneWeekTimer* week = timers.AddTimerWeek("Comfort", 5, true);
    week->AddEvent(6, 0, 0, 0x80 | 0x01, 0, "0");
    week->AddEvent(7, 0, 0, 0x80 | 0x01, 0, "1");
    week->AddEvent(8, 0, 0, 0x80 | 0x01, 0, "255");
    node->SetTimers(&timers);
    vnUtility::set_editMode(EEditMode::Timer);
    row->onClickComponentCallback()();
    auto* panel = dynamic_cast<FakeTimerPanelController*>(controller->options().timerPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->lines.size(), 3u);
    // "255" is a non-zero byte and is listed as "1", the same as a plain on.
    const char* listed[] = {"0", "1", "1"};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(panel->lines[i]->GetValue(), listed[i]) << i;
    // The week-timer panel is closed before the controller is replaced for the forced-timer part.
    controller->options().Destroy();

    // forced-timer entries: only the text "1" is on; an entry added while the mode is 1 is on
    controller.reset();
    ServerByte(*node, 1);
    Make();
    vnUtility::set_editMode(EEditMode::ForceTimer);
    row->onClickComponentCallback()();
    auto* force = dynamic_cast<FakeForceTimerPanelController*>(controller->options().forceTimerPanel());
    ASSERT_NE(force, nullptr);
    // "1.0" equals one as a number but is not the text "1", so its row shows "0"; the second entry
    // shows "1".
    const std::vector<ForceTimerModel> entries = {{Day(2024, 5, 16, 8), Day(2024, 5, 16, 9), "1.0", ""},
                                                  {Day(2024, 5, 17, 8), Day(2024, 5, 17, 9), "1", ""}};
    Reply("ForceTimer", "1600", {{"get", ForceTimerModel::ToJSON(entries)}});
    ASSERT_EQ(force->rows.size(), 2u);
    EXPECT_EQ(force->rows[0]->componentValue(), "0");
    EXPECT_EQ(force->rows[1]->componentValue(), "1");
    // A new entry takes its value from the node's present mode, which was set to 1 above.
    force->PressAdd();
    ASSERT_EQ(force->rows.size(), 3u);
    EXPECT_EQ(force->rows[2]->componentValue(), "1");
}

TEST_P(ChronothermostatControllerTest, ATogglesWritesTheModeAndTheWholeWeekOnceUntilTheAnswer) {
    std::vector<float> week(168);
    // Gives every hour its own value, from 10 at index 0 to 26.7 at index 167, so an hour written
    // to the wrong place is noticed.
    for (int i = 0; i < 168; ++i) week[i] = 10 + 0.1f * static_cast<float>(i);
    ServerWeek(*node, 0, week);
    Make();
    EXPECT_FALSE(row->isFeedbackBarVisible());

    // The node's mode is 0, so switching to off is no change.
    row->SetValue(false);
    row->onValueChangeCallback()(row);
    EXPECT_TRUE(binaries.empty()) << "toggling to the node's own state sends nothing";

    row->SetValue(true);
    row->onValueChangeCallback()(row);
    ASSERT_EQ(binaries.size(), 1u);
    // One byte for the mode and 168 set-points of four bytes each: 1 + 672 = 673.
    ASSERT_EQ(binaries[0].size(), 673u);
    EXPECT_EQ(ModeOf(binaries[0]), 1);
    // Samples the first and last hour of each day, indexes 0, 23, 24, 47 and so on up to 167, to
    // check the day and hour order.
    for (int day = 0; day < 7; ++day)
        for (int hour = 0; hour < 24; hour += 23)
            EXPECT_FLOAT_EQ(SetPointOf(binaries[0], day * 24 + hour), week[day * 24 + hour]);
    // The feedback bar marks the wait for the server, while the row already shows the new state.
    EXPECT_TRUE(row->isFeedbackBarVisible());
    EXPECT_TRUE(row->GetValue());
    ServerByte(*node, 1);
    EXPECT_FALSE(row->isFeedbackBarVisible()) << "the server's answer clears the bar";
}

TEST_P(ChronothermostatControllerTest, TheWeekPopUpSendsOnlyWhatTheUserChanged) {
    ServerWeek(*node, 1, Week(18));
    Make();
    // opening and closing without edits, also after a server value arrived meanwhile
    kplIGui3dTavChronothermostatProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->valueMin(), 5);
    EXPECT_FLOAT_EQ(panel->valueMax(), 30);
    EXPECT_FLOAT_EQ(panel->valueStep(), 0.5f);
    EXPECT_TRUE(panel->GetStateValue());
    EXPECT_EQ(panel->GetTemperaturesValue(), Week(18));
    EXPECT_FLOAT_EQ(Depth(*controller->popUp()), -1);
    EXPECT_TRUE(PopUpLayerShown());
    EXPECT_EQ(controller->popUp()->title(), "Living room programme");
    // Arrives while the pop-up is open and unedited, so the whole shown week may be replaced.
    ServerWeek(*node, 2, Week(20));
    EXPECT_TRUE(panel->GetStateValue()) << "mode 2 from the server shows on";
    EXPECT_EQ(panel->GetTemperaturesValue(), Week(20)) << "the server's week replaces the one shown";
    Close();
    EXPECT_TRUE(binaries.empty()) << "closing an unchanged panel sends nothing";
    // Closing must not put the week that was shown at opening, 18, over the newer one, 20.
    EXPECT_EQ(node->temperatures()[0], 20) << "the server's newer programme stays";
    EXPECT_FALSE(PopUpLayerShown());
    EXPECT_EQ(controller->popUp(), nullptr);

    // three hours changed, then closing: the mode and the 168 set-points once, as two frames
    panel = Open();
    ASSERT_NE(panel, nullptr);
    std::vector<float> edited = panel->GetTemperaturesValue();
    // The flat index splits into day and hour: 0 is day 0 hour 0, 30 is day 1 hour 6 and 167 is
    // day 6 hour 23.
    for (const int at : {0, 30, 167}) {
        edited[at] = 25;
        panel->onTemperatureChangeCallback()(panel, at / 24, at % 24, 25);
    }
    if (Panels() == EPanels::Fake)
        static_cast<FakeWeekPanelController*>(panel)->week = edited;
    else
        panel->SetValue(edited);
    EXPECT_TRUE(binaries.empty()) << "hours travel at closing";
    Close();
    ASSERT_EQ(binaries.size(), 2u);
    // The row's listener and the pop-up's listener both answer the one change of the node, so the
    // same frame goes out twice.
    EXPECT_EQ(binaries[0], binaries[1]);
    // The switch shows on for mode 2, but the frame carries the node's mode as it is and does not
    // turn it into 1.
    EXPECT_EQ(ModeOf(binaries[0]), 2);
    EXPECT_FLOAT_EQ(SetPointOf(binaries[0], 30), 25);
    // The neighbouring hour was not edited and keeps the server's value.
    EXPECT_FLOAT_EQ(SetPointOf(binaries[0], 31), Week(20)[31]);

    // after closing an app-side change is sent once; reopening adds one listener only
    binaries.clear();
    // Counted with the pop-up closed. One more is expected at every opening; a listener left over
    // from an earlier one would make the second count two higher.
    const std::size_t closed = node->onValueChangeCallback().Count();
    row->SetValue(false);
    row->onValueChangeCallback()(row);
    EXPECT_EQ(binaries.size(), 1u);
    Open();
    EXPECT_EQ(node->onValueChangeCallback().Count(), closed + 1);
    Close();
    Open();
    EXPECT_EQ(node->onValueChangeCallback().Count(), closed + 1);
}

// A node whose programme never came holds zeros: nothing of it may reach the server
// (the value on the wire is the whole programme). The mode alone has arrived here.
TEST_P(ChronothermostatControllerTest, BeforeItsProgrammeArrivesNothingIsSentAndTheEditorWaits) {
    // Brings the mode but no set-points, so the node counts as not yet loaded although its mode is
    // known.
    ServerByte(*node, 1);
    Make();
    EXPECT_TRUE(row->isFeedbackBarVisible()) << "the row waits for the programme, not only for an answer";
    // The toggle is refused, not postponed: the row returns to the node's mode 1, and the check
    // for binaries at the end covers this attempt as well.
    row->SetValue(false);
    row->onValueChangeCallback()(row);
    EXPECT_TRUE(row->GetValue()) << "the switch goes back to the node's mode";

    kplIGui3dTavChronothermostatProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The panel opens but shows that it is waiting, since the zeros it holds are not a programme.
    EXPECT_TRUE(panel->isWaiting());
    panel->SetValue(false);
    panel->onStateChangeCallback()(panel);
    EXPECT_TRUE(panel->GetStateValue()) << "the panel's switch goes back too";
    std::vector<float> hours = panel->GetTemperaturesValue();
    // Index 48 is day 2, hour 0. The edit is made before the programme has arrived, so it must go
    // no further than the panel.
    hours[48] = 22;
    if (Panels() == EPanels::Fake)
        static_cast<FakeWeekPanelController*>(panel)->week = hours;
    else
        panel->SetValue(hours);
    Close();
    EXPECT_TRUE(binaries.empty()) << "a week of zeros and one edit is no programme to save";
    EXPECT_EQ(node->temperatures()[48], 0) << "nor does it reach the node";
    EXPECT_EQ(node->mode(), 1);
}

// A programme that arrives while the pop-up is open replaces the waiting look and what
// is shown; a later one keeps the hours the user changed, and closing writes the
// server's programme with those edits.
TEST_P(ChronothermostatControllerTest, AProgrammeArrivingWhileOpenIsShownAndSavedWithTheEdits) {
    // Neither a mode nor a programme has arrived yet, so the pop-up opens waiting.
    Make();
    kplIGui3dTavChronothermostatProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isWaiting());
    // One frame brings both, which ends the waiting of the panel and of the row together.
    ServerWeek(*node, 1, Week(18));
    EXPECT_FALSE(panel->isWaiting());
    EXPECT_FALSE(row->isFeedbackBarVisible());
    EXPECT_EQ(panel->GetTemperaturesValue(), Week(18));

    std::vector<float> hours = panel->GetTemperaturesValue();
    // A single edited hour, so that it can be followed through the merge with the server's next
    // week.
    hours[48] = 25;
    if (Panels() == EPanels::Fake)
        static_cast<FakeWeekPanelController*>(panel)->week = hours;
    else
        panel->SetValue(hours);
    ServerWeek(*node, 1, Week(20)); // another client's programme, before closing
    std::vector<float> expected = Week(20);
    // The expected mix: 167 hours from the server's new week, and hour 48 keeps the user's 25.
    expected[48] = 25;
    EXPECT_EQ(panel->GetTemperaturesValue(), expected) << "the server's week with the user's hour";
    // Merging the server's week into the panel is not a change by the user and sends nothing by
    // itself.
    EXPECT_TRUE(binaries.empty());
    Close();
    ASSERT_EQ(binaries.size(), 2u);
    for (int i = 0; i < 168; ++i) EXPECT_FLOAT_EQ(SetPointOf(binaries[0], i), expected[i]) << i;
    EXPECT_EQ(ModeOf(binaries[0]), 1);
}

TEST_P(ChronothermostatControllerTest, TheSwitchSendsAtOnceAndAPastedWeekOnlyAtClosing) {
    ServerWeek(*node, 0, Week(18));
    Make();
    kplIGui3dTavChronothermostatProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    std::vector<float> hours = panel->GetTemperaturesValue();
    // An unsaved edit, made so that the frame of the switch can be checked for not carrying it.
    hours[5] = 28;
    if (Panels() == EPanels::Fake)
        static_cast<FakeWeekPanelController*>(panel)->week = hours;
    else
        panel->SetValue(hours);
    // SetValue is overloaded: a bool moves the switch, a vector of floats replaces the week. The
    // value alone sends nothing; the callback below is the user's action.
    panel->SetValue(true);
    panel->onStateChangeCallback()(panel);
    ASSERT_EQ(binaries.size(), 2u) << "two listeners while open";
    EXPECT_EQ(ModeOf(binaries[0]), 1);
    EXPECT_FLOAT_EQ(SetPointOf(binaries[0], 5), Week(18)[5]) << "with the node's programme, not the panel's hours";
    EXPECT_FALSE(row->GetValue()) << "the row waits for the server";
    // Only the server's answer moves the row behind the pop-up.
    ServerByte(*node, 1);
    EXPECT_TRUE(row->GetValue());

    binaries.clear();
    panel->SetValue(Week(22)); // a paste gives the panel a whole week
    EXPECT_TRUE(binaries.empty());
    Close();
    ASSERT_EQ(binaries.size(), 2u);
    // The pasted week replaces the earlier edit of the same hour too: 22's value is sent and not
    // 28.
    EXPECT_FLOAT_EQ(SetPointOf(binaries[0], 5), Week(22)[5]);
}

TEST_P(ChronothermostatControllerTest, ClosingInAContainerShownAsAPopUpKeepsTheLayer) {
    // The surrounding container uses the same pop-up layer, so hiding it when the week closes
    // would take the container away as well.
    Make(true);
    Open();
    EXPECT_TRUE(PopUpLayerShown());
    Close();
    EXPECT_TRUE(PopUpLayerShown());
}

TEST_P(ChronothermostatControllerTest, DestroyAndReloadLeaveNoHandlerAndDiscardTheEdits) {
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    const std::size_t editModes = vnUtility::onChangeEditMode().Count();
    // Taken before a controller exists, so it leaves out even the handlers of a controller without
    // a pop-up.
    const std::size_t bare = Handlers();
    // Repeating the cycle turns one handler forgotten per controller into a difference of 100.
    for (int i = 0; i < 100; ++i) {
        Make();
        controller->Destroy();
    }
    EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editModes);

    // Destroy with the pop-up open: the edits go, the layer is hidden, nothing stays behind
    Make();
    kplIGui3dTavChronothermostatProController* panel = Open();
    ASSERT_NE(panel, nullptr);
    // An edit that closing would have written; Destroy has to drop it.
    panel->SetValue(Week(26));
    controller->Destroy();
    Frames(2);
    EXPECT_TRUE(binaries.empty()) << "Destroy writes no programme";
    EXPECT_FALSE(PopUpLayerShown());
    EXPECT_EQ(LivePopUps(), 0);
    EXPECT_EQ(Handlers(), bare);
    EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editModes);
    // A reload after Destroy must find nothing bound, and a second Destroy must have nothing left
    // to do.
    vnISceneController::onReloadScene()();
    controller->Destroy();
    Frames(1);

    // a reload closes the pop-up without writing and keeps the controller bound
    controller.reset();
    Make();
    // Counted after Make and before Open, so it includes the controller's own listener but not the
    // pop-up's. The reload has to bring the count back to exactly this.
    const std::size_t bound = node->onValueChangeCallback().Count();
    panel = Open();
    panel->SetValue(Week(26));
    vnISceneController::onReloadScene()();
    Frames(2);
    EXPECT_EQ(controller->popUp(), nullptr);
    EXPECT_TRUE(binaries.empty());
    EXPECT_EQ(node->onValueChangeCallback().Count(), bound) << "the pop-up's listener went with it";
}

TEST_P(ChronothermostatControllerTest, WithoutAPanelCreatorATapLogsOnceAndLeavesNothingBehind) {
    // An empty creator stands for a factory that can't make the week panel.
    vnFactory::InstallCreateChronothermostat({});
    ServerByte(*node, 1);
    Make();
    // The opening may fail after the pop-up was created, so the number of live ones is compared
    // before and after the tap.
    const int popUps = LivePopUps();
    tavtest::LogCapture log;
    row->onChronothermostatPopUpClick()(row);
    Frames(2);
    EXPECT_EQ(log.Count("week pop-up could not be opened"), 1u);
    EXPECT_EQ(controller->popUp(), nullptr);
    EXPECT_EQ(LivePopUps(), popUps);
    // The failed tap touches neither the row's state, on from mode 1, nor the server.
    EXPECT_TRUE(row->GetValue());
    EXPECT_TRUE(tav.nodeValues.empty());

    // too few icons: empty records, one line naming the node, the pop-up opens
    if (Panels() == EPanels::Real)
        vnFactoryCreators::Install();
    else
        vnFactory::InstallCreateChronothermostat(CreateFake<FakeWeekPanel, kplIGui3dTavChronothermostatProController>);
    GiveIcons(*node, 2);
    // A capture of its own, so that the messages of the failed opening are not counted.
    tavtest::LogCapture few;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(few.Count("Living room programme"), 1u);
    if (Panels() == EPanels::Fake) {
        auto* fake = static_cast<FakeWeekPanelController*>(controller->weekPanel());
        // Four records arrive although the node has only two icons. Those without a source are
        // empty instead of missing, so the positions of the others do not shift.
        ASSERT_EQ(fake->icons.size(), 4u);
        EXPECT_EQ(fake->icons[2]->Icon(), nullptr) << "the paste record is empty";
        EXPECT_EQ(fake->icons[3]->IconSelectedTextureOffset().x, 0.25f) << "the switch's selected look is icon 1";
    }
}

TEST_P(ChronothermostatControllerTest, FavoritesOpensNothingAndLeavesTheFavouritesMarkAlone) {
    Make();
    kplGui3dTavRowProController* base = row->baseItemRow();
    ASSERT_NE(base, nullptr);
    // The mark is set by hand before the modes change, so that a controller which cleared it would
    // be noticed.
    base->set_isConfirmActionBarVisible(true);
    // The click is fired in each of the three modes, and none of them may open a timer or
    // forced-timer panel.
    for (EEditMode mode : {EEditMode::Favorites, EEditMode::Info, EEditMode::Normal}) {
        SCOPED_TRACE(ToString(mode));
        vnUtility::set_editMode(mode);
        row->onClickComponentCallback()();
        EXPECT_TRUE(base->isConfirmActionBarVisible());
        EXPECT_EQ(controller->options().timerPanel(), nullptr);
        EXPECT_EQ(controller->options().forceTimerPanel(), nullptr);
    }
    EXPECT_TRUE(sceneController.added.empty());
    vnUtility::set_editMode(EEditMode::Favorites);
    EXPECT_TRUE(row->isTimerMode()) << "the row takes no value tap in Favorites";
    // Zwave follows directly on Favorites, so the flag is true beforehand and has to be left as it
    // was.
    vnUtility::set_editMode(EEditMode::Zwave);
    EXPECT_TRUE(row->isTimerMode());
}
