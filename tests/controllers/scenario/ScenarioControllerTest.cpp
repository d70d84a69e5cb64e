// The scenario controller on a real scenario row and a real icon tile: taps through the
// input system and what they write and send, server values, the edit modes, the row
// copies, and the editors of the timer-type modes with the stand-in panels (week timers
// and their calendar days, forced timers and timer calendars, favourites, the interface
// editor's remove), Destroy with an editor open.
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/scenario/scenarioMVController.h"
#include "services/ForceTimerModel.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/IconModel.h"
#include "widgets/page/kplGui3dTavIconPro.h"
#include "widgets/page/kplGui3dTavIconProController.h"
#include "widgets/rows/kplGui3dTavRowScenarioPro.h"
#include "widgets/rows/kplGui3dTavRowScenarioProController.h"

#include <gtest/gtest.h>

using namespace controllers_test;
using Params = tavtest::TunnelResponder::Parameters;

namespace {

// The parts must form a real date, because the result is unwrapped without a check. Hour and
// minute default to midnight, so Day(2024, 4, 1) equals the date read from "04/01/2024 00:00:00".
platform::DateTime Day(int y, int mo, int d, int h = 0, int mi = 0) {
    return platform::DateTime::FromParts(y, mo, d, h, mi).value();
}

// Holds one scenario node, one row and at most one controller under test. The row made in SetUp is
// shared by all ForRow calls of a test, while ForIcon makes a fresh icon at each call. The
// controller gets plain pointers to node and widget, so it has to be released before them.
class ScenarioControllerTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        // This has to match the 12 that ServerValue puts in its frames and the "12" the tests pass
        // to Reply; with another reference those messages would not be meant for this node.
        node.reference = "12";
        node.name = "Evening";
        row = dynamic_cast<kplGui3dTavRowScenarioProController*>(NewRowOf<kplGui3dTavRowScenarioPro>("scenario"));
        row->SetIcon(Look());
        Frames(1);
    }
    // The controller goes first, while its node, widgets and scene still exist, and so that the
    // return to Normal no longer reaches it. The opener and the edit mode are static state and
    // would otherwise carry over into the next test.
    void TearDown() override {
        controller.reset();
        vnEditUI::InstallOpener({});
        vnUtility::set_editMode(EEditMode::Normal);
        ActuatorTest::TearDown();
    }
    // The selected offset of 0.5 in x is the mark by which the copy test recognises that a row
    // copy took over its widget's icon.
    static IconModel Look() {
        IconModel look;
        look.set_IconTextureSize({0.5f, 0.5f, 0});
        look.set_IconSelectedTextureOffset({0.5f, 0, 0});
        return look;
    }
    kplGui3dTavIconProController* NewIcon() {
        auto& shell = MakeRow<kplGui3dTavIconPro>("icon", 0.5f, 0.6f, kplGui3dItemEVisualStyle::IconStyle);
        kplGui3dTavIconProController& made = shell.controller();
        made.set_icon(std::make_shared<IconModel>(Look()));
        made.set_isScenario(true);
        made.Update();
        Frames(1);
        return &made;
    }
    // Passing null picks the fixture's scene controller; a test that wants none must build the
    // controller itself. If an earlier controller is still held, the new one is constructed before
    // the old one is destroyed, so for a moment both are connected. Tests that need a clean start
    // reset it first.
    scenarioMVController& ForRow(vnISceneController* sc = nullptr) {
        controller = std::make_unique<scenarioMVController>(&node, &tav, row, nullptr, sc ? sc : &sceneController);
        return *controller;
    }
    // Stores the new widget in icon before the controller is built, since TapIcon and the checks
    // read that member. Icons from earlier calls are no longer reachable through it.
    scenarioMVController& ForIcon(vnISceneController* sc = nullptr) {
        icon = NewIcon();
        controller = std::make_unique<scenarioMVController>(&node, &tav, nullptr, icon, sc ? sc : &sceneController);
        return *controller;
    }
    // Feeds the value in as a response frame, the way a server answer arrives. This is what ends a
    // pending tap, unlike a value set directly on the node.
    void ServerValue(std::uint8_t v) { node.SetValue(scene_test::MakeFrame(12, Scope::Response, v)); }
    // The click position is computed from the button's place on screen, so a frame runs first to
    // bring the layout up to date. The frames afterwards let the scripted click play out before
    // the caller checks its effect.
    void TapRow() {
        Frames(1);
        Script(At(1) + " click " + Px(*row->commandRow().buttonItem()) + "\n");
        Frames(3);
    }
    void TapIcon() {
        Frames(1);
        Script(At(1) + " click " + Px(*icon->item()) + "\n");
        Frames(3);
    }
    // Lists the texts of everything sent since the test began, in order. Nothing here clears the
    // record, so later expectations repeat the earlier values: "1", then "1", "0", "1".
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& v : tav.nodeValues) out.push_back(v.text);
        return out;
    }
    // Opens the panel without a tap. The mode must be set before onBuildOptions runs, because the
    // mode decides which editor is built. The result is null when no panel was made or it is of
    // another type.
    FakeTimerPanelController* OpenWeekTimer() {
        vnUtility::set_editMode(EEditMode::Timer);
        controller->options().onBuildOptions();
        return dynamic_cast<FakeTimerPanelController*>(controller->options().timerPanel());
    }
    // Works for both ForceTimer and TimerCalendar, which share one panel type; the mode alone
    // tells them apart.
    FakeForceTimerPanelController* OpenForce(EEditMode mode) {
        vnUtility::set_editMode(mode);
        controller->options().onBuildOptions();
        return dynamic_cast<FakeForceTimerPanelController*>(controller->options().forceTimerPanel());
    }
    // Needs at least one written message, since back() on an empty vector is undefined. Tests
    // check the count or open a panel before they use it.
    const tavtest::TunnelResponder::Message& Last() const { return written.back(); }

    // Declared before the controller, so that even without TearDown the members would be destroyed
    // in the right order, controller first.
    SG::Scenario node{&scene};
    kplGui3dTavRowScenarioProController* row = nullptr;
    kplGui3dTavIconProController* icon = nullptr;
    std::unique_ptr<scenarioMVController> controller;
};

} // namespace

// ---- taps and server values

TEST_F(ScenarioControllerTest, RowTapsWriteTheToggledStateAndServerValuesMoveTheRow) {
    // Set before the controller exists and checked right after it is made, so construction itself
    // has to pass the style on to the row.
    node.boldText = true;
    ForRow();
    EXPECT_TRUE(row->baseItemRow()->boldText());
    EXPECT_NEAR(row->baseItemRow()->overflowScale().x, 0.8f, 1e-6f);
    EXPECT_FALSE(row->GetValue());

    // idle: the tap writes 1, sent once, with the feedback bar until the server answers
    TapRow();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(tav.nodeValues[0].reference, "12");
    // The node takes the new value at the tap and the row shows it at once; only the feedback bar
    // waits for the server.
    EXPECT_EQ(node.value(), 1);
    EXPECT_TRUE(row->GetValue());
    EXPECT_TRUE(row->isFeedbackBarVisible());
    ServerValue(1);
    EXPECT_FALSE(row->isFeedbackBarVisible());
    EXPECT_TRUE(row->GetValue());

    // a value above 2 leaves the row as it was; 2 is active like 1
    ServerValue(0);
    // The 0 before it has turned the row idle, so a 3 wrongly counted as active would show up as
    // true in the next check.
    ServerValue(3);
    EXPECT_FALSE(row->GetValue());
    ServerValue(2);
    EXPECT_TRUE(row->GetValue());

    // active: the tap writes 0; two taps before the answer send both values
    TapRow();
    TapRow();
    // The row flips itself at each tap. From active, the first tap gives 0 and the second starts
    // from that 0 and gives 1. The leading "1" is from the tap at the start of the test.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_TRUE(row->isFeedbackBarVisible());
}

// Unlike the row, the icon keeps its old look until the server answers. Both taps therefore ask
// for the opposite of idle, which is 1, and the second finds the node already at 1 and sends
// nothing.
TEST_F(ScenarioControllerTest, IconTapsWriteTheOppositeOfWhatItShowsOnceUntilTheServerAnswers) {
    ForIcon();
    EXPECT_EQ(controller->baseGfx(), icon);
    TapIcon();
    TapIcon();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"1"})) << "the icon still shows idle and the node holds 1";
    EXPECT_TRUE(icon->isFeedbackBarVisible());
    EXPECT_FALSE(icon->GetValue());

    ServerValue(1);
    EXPECT_TRUE(icon->GetValue());
    EXPECT_FALSE(icon->isFeedbackBarVisible());
    // The mirror of the row's case: here the widget is active when the 3 arrives and has to stay
    // active, so the next tap writes 0.
    ServerValue(3);
    EXPECT_TRUE(icon->GetValue());
    TapIcon();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"1", "0"}));
    ServerValue(0);
    ServerValue(2);
    EXPECT_TRUE(icon->GetValue());
}

TEST_F(ScenarioControllerTest, HiddenDisabledAndTimedFollowTheNodeOnBothVariants) {
    kpl::Ruvo::SceneWeekTimerCollection timers;
    timers.AddTimerWeek("Evening", 7, true);
    for (bool asIcon : {false, true}) {
        SCOPED_TRACE(asIcon ? "icon" : "row");
        // Hidden and disabled are set before the controller is made and must be taken over at
        // construction, whereas the timed flag starts false and changes only while the controller
        // is running.
        node.isHide = true;
        node.isDisable = true;
        node.isTimed = false;
        asIcon ? ForIcon() : ForRow();
        ASSERT_NE(controller->baseGfx(), nullptr);
        node.SetTimers(&timers);
        node.isTimed = true;
        // The flag is already true at this point, and the widget has to show it once the timer is
        // set. Setting the timer also sends it once, hence the count of one; the list is then
        // cleared so the icon pass counts from zero.
        node.SetTimer(node.GetTimers()->GetTimerWeekByIndex(0));
        EXPECT_EQ(tav.timers.size(), 1u);
        tav.timers.clear();
        if (asIcon) {
            EXPECT_TRUE(icon->IsHide());
            EXPECT_TRUE(icon->IsDisable());
            EXPECT_TRUE(icon->isTimed());
        } else {
            EXPECT_TRUE(row->IsHide());
            EXPECT_TRUE(row->IsDisable());
            EXPECT_TRUE(row->baseItemRow()->isTimed());
        }
        controller.reset();
        node.isHide = false;
        node.isDisable = false;
    }
}

// ---- edit modes

TEST_F(ScenarioControllerTest, TheWidgetsTimerModeFollowsTheEditModeAndZwaveKeepsIt) {
    // Each pass makes its controller while Timer is already the mode, so the first check covers
    // the state taken at construction and the steps after it cover the changes.
    for (bool asIcon : {false, true}) {
        SCOPED_TRACE(asIcon ? "icon" : "row");
        vnUtility::set_editMode(EEditMode::Timer);
        asIcon ? ForIcon() : ForRow();
        auto timerMode = [&] { return asIcon ? icon->isTimerMode() : row->isTimerMode(); };
        EXPECT_TRUE(timerMode()) << "made during a timer-type mode";
        // The order matters because Zwave has no state of its own. After Timer it keeps true,
        // after Normal it keeps false. Normal, Info and Recording switch the widget's timer mode
        // off, the other modes switch it on.
        const std::pair<EEditMode, bool> steps[] = {
            {EEditMode::Zwave, true},         {EEditMode::Normal, false},   {EEditMode::Zwave, false},
            {EEditMode::EditUI, true},        {EEditMode::Info, false},     {EEditMode::ForceTimer, true},
            {EEditMode::Recording, false},    {EEditMode::Favorites, true}, {EEditMode::Normal, false},
            {EEditMode::TimerCalendar, true},
        };
        for (const auto& [mode, expected] : steps) {
            vnUtility::set_editMode(mode);
            EXPECT_EQ(timerMode(), expected) << ToString(mode);
        }
        controller.reset();
        vnUtility::set_editMode(EEditMode::Normal);
    }
}

TEST_F(ScenarioControllerTest, FavoritesMarksANodeOfTheSameReferenceAtOnce) {
    SG::Favorites favorites{&scene};
    // A second node object that shares only the reference "12" with the fixture's node, so the
    // match has to be made by reference and not by address.
    SG::Scenario listed{&scene};
    listed.reference = "12";
    favorites.favoriteList.push_back(&listed);

    // without a favourites node being filled only the timer mode is set
    ForRow();
    vnUtility::set_editMode(EEditMode::Favorites);
    EXPECT_TRUE(row->isTimerMode());
    EXPECT_FALSE(row->baseItemRow()->isConfirmActionBarVisible());
    // Going back to Normal makes the next step a real change into Favorites, this time with the
    // list in place.
    vnUtility::set_editMode(EEditMode::Normal);

    sceneController.favorites = &favorites;
    vnUtility::set_editMode(EEditMode::Favorites);
    EXPECT_TRUE(row->baseItemRow()->isConfirmActionBarVisible());
    vnUtility::set_editMode(EEditMode::Normal);
    EXPECT_FALSE(row->baseItemRow()->isConfirmActionBarVisible());

    // the icon is marked too, also when made during Favorites
    vnUtility::set_editMode(EEditMode::Favorites);
    // The row's controller is still held here, so the icon's controller is built in the middle of
    // Favorites and has to mark its widget without any mode change to prompt it.
    ForIcon();
    EXPECT_TRUE(icon->isConfirmActionBarVisible());
    EXPECT_TRUE(icon->isTimerMode());
    // The favourites list is a local of this test, so the controller is released and the scene
    // controller's pointer cleared before the list goes out of scope.
    controller.reset();
    sceneController.favorites = nullptr;
}

TEST_F(ScenarioControllerTest, AFavoritesTapAddsTheScenarioOnceAndOtherModesOpenNothing) {
    for (bool asIcon : {false, true}) {
        SCOPED_TRACE(asIcon ? "icon" : "row");
        sceneController.added.clear();
        asIcon ? ForIcon() : ForRow();
        // Calls the build step directly in modes that have no editor. Neither panel may appear,
        // and nothing may be added to the favourites.
        for (EEditMode mode : {EEditMode::Info, EEditMode::Normal, EEditMode::Recording, EEditMode::Zwave}) {
            vnUtility::set_editMode(mode);
            controller->options().onBuildOptions();
            EXPECT_EQ(controller->options().timerPanel(), nullptr) << ToString(mode);
            EXPECT_EQ(controller->options().forceTimerPanel(), nullptr) << ToString(mode);
        }
        EXPECT_TRUE(sceneController.added.empty());
        vnUtility::set_editMode(EEditMode::Favorites);
        // Invokes the widget's click event itself instead of a scripted tap, so the outcome
        // depends on the edit mode and not on layout or input timing.
        if (asIcon)
            icon->onClickComponentCallback()();
        else
            row->onClickComponentCallback()();
        // The very node is handed over, not a copy, and exactly once per tap. The widget is then
        // marked without waiting for another mode change.
        EXPECT_EQ(sceneController.added, (std::vector<SG::Base*>{&node}));
        EXPECT_TRUE(asIcon ? icon->isConfirmActionBarVisible() : row->baseItemRow()->isConfirmActionBarVisible());
        controller.reset();
        vnUtility::set_editMode(EEditMode::Normal);
    }
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(tav.nodeValues.empty()) << "no tap ran the scenario";

    // without a scene controller the tap changes nothing
    controller = std::make_unique<scenarioMVController>(&node, &tav, row, nullptr, nullptr);
    vnUtility::set_editMode(EEditMode::Favorites);
    row->onClickComponentCallback()();
    // The same row was marked in the first pass, so this also needs that earlier mark to be gone
    // by now.
    EXPECT_FALSE(row->baseItemRow()->isConfirmActionBarVisible());
}

TEST_F(ScenarioControllerTest, TheInterfaceEditorsRemoveTakesEitherVariantsNodeOutAndRebuildsThePage) {
    SG::Group group{&scene};
    // The group owns the child; the raw pointer only serves to fill in the node and build the
    // controller, and is not used again once the node is removed.
    auto* child = static_cast<SG::Scenario*>(group.AddChild(std::make_unique<SG::Scenario>(&scene)));
    child->reference = "30";
    // Stands in for the interface editor and removes the node as soon as it is opened. The click
    // can therefore be followed in one step: node out of the group, one refresh of the page, no
    // message through the tunnel.
    vnEditUI::InstallOpener([](SG::Base* n, kplIGui3dBaseController* widget, bool removable, vnISceneController* sc) {
        EXPECT_TRUE(removable);
        EXPECT_NE(widget, nullptr);
        vnEditUI::RemoveNode(n, sc);
    });
    icon = NewIcon();
    controller = std::make_unique<scenarioMVController>(child, &tav, nullptr, icon, &sceneController);
    vnUtility::set_editMode(EEditMode::EditUI);
    icon->onClickComponentCallback()();
    EXPECT_EQ(group.ChildCount(), 0u);
    EXPECT_EQ(sceneController.refreshes, 1);
    EXPECT_TRUE(written.empty());
}

TEST_F(ScenarioControllerTest, AControllerWithoutWidgetsFollowsTheEditModeOnly) {
    // Taken before construction and compared as a difference, since other objects may listen to
    // this static event as well.
    const std::size_t editModeHandlers = vnUtility::onChangeEditMode().Count();
    controller = std::make_unique<scenarioMVController>(&node, &tav, nullptr, nullptr, &sceneController);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editModeHandlers + 1);
    EXPECT_EQ(node.onValueChangeCallback().Count(), 0u);
    EXPECT_EQ(node.onTimerChangeCallback().Count(), 0u);
    EXPECT_EQ(node.onGuiBehaviourChangeCallback().Count(), 0u);
    EXPECT_EQ(controller->baseGfx(), nullptr);
    EXPECT_FALSE(controller->isValid());
    // Timer would normally open a panel; without a widget the build step has to pass without
    // effect.
    vnUtility::set_editMode(EEditMode::Timer);
    controller->options().onBuildOptions();
    vnUtility::set_editMode(EEditMode::Normal);
    node.SetValue(std::uint8_t{1});
    EXPECT_TRUE(tav.nodeValues.empty());

    // a copy made without a widget is the plain row under the node's name
    kplIGui3dTavRowScenarioProController* copy = controller->CloneComponent();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->item()->name(), "Evening");
    // With no widget to imitate, the copy keeps its background. Copies made from a row or an icon
    // drop it and use the summary style.
    EXPECT_FALSE(copy->baseItemRow()->withoutBackground());
}

// ---- row copies

TEST_F(ScenarioControllerTest, CopiesCarryTheNodesNameTheWidgetsIconAndValueInSummaryStyle) {
    for (bool asIcon : {false, true}) {
        SCOPED_TRACE(asIcon ? "icon" : "row");
        // The value reaches the node before the controller exists, so the copy can be active only
        // if the node's present value is taken up, not just later changes.
        ServerValue(1);
        asIcon ? ForIcon() : ForRow();
        kplIGui3dTavRowScenarioProController* copy = controller->CloneComponent();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->item()->name(), "Evening");
        ASSERT_TRUE(copy->GetIcon().has_value());
        EXPECT_EQ(copy->GetIcon()->IconSelectedTextureOffset().x, 0.5f);
        EXPECT_TRUE(copy->GetValue());
        EXPECT_TRUE(copy->baseItemRow()->withoutBackground());
        EXPECT_EQ(copy->item()->eVisualStyle(), kplGui3dItemEVisualStyle::SummaryStyle);
        controller.reset();
        // Sent after the controller is released, so the next pass begins from an idle node again.
        ServerValue(0);
    }
}

// ---- week timers

TEST_F(ScenarioControllerTest, WeekTimerEventsRunTheScenarioWithTheirDaysByte) {
    kpl::Ruvo::SceneWeekTimerCollection timers;
    // The days byte holds one bit per weekday, 0x01 being Monday, and 0x80 for an enabled event.
    // 0x80 | 0x01 is 0x81, the byte looked up again after the value edit.
    timers.AddTimerWeek("Evening", 5, true)->AddEvent(19, 0, 0, 0x80 | 0x01, 0, "1");
    timers.AddTimerWeek("Holidays", 6, false);
    node.SetTimers(&timers);
    ForRow();
    vnUtility::set_editMode(EEditMode::Timer);
    row->onClickComponentCallback()();
    auto* panel = dynamic_cast<FakeTimerPanelController*>(controller->options().timerPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->label(), "Hall light") << "the row's label";
    EXPECT_EQ(panel->timerNames, (std::vector<std::string>{"Evening", "Holidays"}));
    // Opening the panel asks the server once for the calendar days. This stays the only tunnel
    // message of the test; the edits of events travel as whole week timers in tav.timers.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(Last().plugin, "timer");
    EXPECT_EQ(Last().componentReference, "12");
    EXPECT_EQ(Last().parameters, (Params{{"days_get", ""}}));

    // Monday's event shows an idle scenario copy
    ASSERT_EQ(panel->lines.size(), 1u);
    ASSERT_NE(panel->lines[0]->copy.scenarioRow, nullptr);
    EXPECT_FALSE(panel->lines[0]->copy.scenarioRow->GetValue());

    // an enabled line for Monday and Wednesday: 133, sent once; disabled: 5
    FakeEventLine& line = panel->NewLine(0x05, 7, 45);
    ASSERT_EQ(tav.timers.size(), 1u);
    // Monday is 0x01 and Wednesday 0x04, together 5; the enabled bit adds 128, which gives 133.
    const auto created = tav.timers[0]->GetEvent(7, 45, 0, 133, 0);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]->value(), "1");
    panel->EditState(line, true);
    ASSERT_EQ(tav.timers.size(), 2u);
    // The same line is now stored as 133 - 128 = 5 and the lookup under 133 comes back empty, so
    // the edit replaces the event and does not add a second one.
    EXPECT_EQ(tav.timers[1]->GetEvent(7, 45, 0, 5, 0).size(), 1u);
    EXPECT_TRUE(tav.timers[1]->GetEvent(7, 45, 0, 133, 0).empty());

    // a value edit keeps time and days and stores "1"; a line without an event changes nothing
    panel->EditValue(*panel->lines[0]);
    ASSERT_EQ(tav.timers.size(), 3u);
    EXPECT_EQ(tav.timers[2]->GetEvent(19, 0, 0, 0x81, 0).size(), 1u);
    // Added straight to the panel and not through NewLine, so no stored event belongs to it. Both
    // edits have to leave the count of sent timers at 3.
    auto* stray = static_cast<FakeEventLine*>(panel->AddEvent(0x02, 8, 0, 0, false));
    panel->EditValue(*stray);
    panel->EditState(*stray, true);
    EXPECT_EQ(tav.timers.size(), 3u);
    EXPECT_EQ(written.size(), 1u);
}

TEST_F(ScenarioControllerTest, TheIconTitlesItsPanelWithTheNodesNameAndExchangesNoCalendarDays) {
    kpl::Ruvo::SceneWeekTimerCollection timers;
    timers.AddTimerWeek("Evening", 5, true);
    node.SetTimers(&timers);
    // Counted before the controller is made and again with the panel open: an equal count shows
    // that the icon's week timer panel does not listen to the tunnel.
    const std::size_t tunnelHandlers = tunnel.onValueChangeCallback().Count();
    ForIcon();
    vnUtility::set_editMode(EEditMode::Timer);
    icon->onClickComponentCallback()();
    auto* panel = dynamic_cast<FakeTimerPanelController*>(controller->options().timerPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->label(), "Evening");
    EXPECT_EQ(panel->timerNames.size(), 1u);
    EXPECT_EQ(tunnel.onValueChangeCallback().Count(), tunnelHandlers);
    // Neither a chosen day nor an arriving reply may lead to a message, and written also shows
    // that opening the panel made no request.
    panel->SelectCalendar({Day(2024, 3, 15)});
    Reply("Timer", "12", {{"days_get", R"(["03/15/2024 00:00:00"])"}});
    EXPECT_TRUE(written.empty());
    panel->NewLine(0x01, 6, 0);
    EXPECT_EQ(tav.timers.size(), 1u) << "the icon's events still reach the server";
    panel->PressBack();
    Frames(1);
    EXPECT_EQ(LivePanels(), 0);
}

TEST_F(ScenarioControllerTest, NodesWithoutTimersOpenAPanelWithoutTabsAndSendNothing) {
    // an empty collection
    kpl::Ruvo::SceneWeekTimerCollection none;
    node.SetTimers(&none);
    ForRow();
    FakeTimerPanelController* panel = OpenWeekTimer();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->timerNames.empty());
    panel->NewLine(0x01, 6, 0);
    EXPECT_TRUE(tav.timers.empty());
    controller.reset();
    Frames(1);
    // Opening the row's panel asked for calendar days. Clearing that request lets the final check
    // prove that the second node sends nothing, not even on opening.
    written.clear();

    // a reference that is no number has no collection at all
    SG::Scenario odd{&scene};
    odd.reference = "abc";
    controller = std::make_unique<scenarioMVController>(&odd, &tav, row, nullptr, &sceneController);
    panel = OpenWeekTimer();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->timerNames.empty());
    panel->NewLine(0x01, 6, 0);
    panel->SelectCalendar({});
    panel->PressBack();
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(tav.timers.empty());
}

// ---- calendar days

TEST_F(ScenarioControllerTest, OnlyTheLogicEnginesCalendarDaysForThisNodeFillTheOpenPanel) {
    kpl::Ruvo::SceneWeekTimerCollection timers;
    timers.AddTimerWeek("Evening", 5, true);
    node.SetTimers(&timers);
    ForRow();
    FakeTimerPanelController* panel = OpenWeekTimer();
    ASSERT_NE(panel, nullptr);
    const std::string one = R"(["04/01/2024 00:00:00"])";
    // The accepted message. The rejected ones carry the same date, so what keeps them out is their
    // addressing or key and not their content.
    const std::string good = tavtest::TunnelResponder::ResponseText("Timer", "app-1", "12", "t", {{"days_get", one}});
    // Changes one piece of the accepted text. Should the piece not be found, std::string::replace
    // throws for the position npos, so a changed message format fails the test instead of sending
    // the good message by mistake.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // Together these demand that reference, receiver, plug-in, command, sender and key are all
    // looked at. The plug-in case also uses the key "get" that belongs to forced timers.
    const std::pair<const char*, std::string> ignored[] = {
        {"another reference", tavtest::TunnelResponder::ResponseText("Timer", "app-1", "13", "t", {{"days_get", one}})},
        {"another receiver", tavtest::TunnelResponder::ResponseText("Timer", "app-2", "12", "t", {{"days_get", one}})},
        {"another plug-in", tavtest::TunnelResponder::ResponseText("ForceTimer", "app-1", "12", "t", {{"get", one}})},
        {"a request", replaced(R"("command":"response")", R"("command":"request")")},
        {"another sender", replaced(R"("sender":"TAV_Logic")", R"("sender":"app-2")")},
        {"another key", tavtest::TunnelResponder::ResponseText("Timer", "app-1", "12", "t", {{"days_set", one}})},
    };
    tavtest::LogCapture log;
    for (const auto& [what, text] : ignored) {
        Server(text);
        EXPECT_TRUE(panel->calendar.empty()) << what;
    }
    EXPECT_EQ(log.Count("TIMER DAYS ARRIVED"), 0u);

    Server(good);
    EXPECT_EQ(panel->calendar, (std::vector<platform::DateTime>{Day(2024, 4, 1)}));
    EXPECT_EQ(log.Count("TIMER DAYS ARRIVED"), 1u);

    // a date that does not read is skipped with one line, never the earliest date
    const std::size_t before = log.Lines().size();
    // Dates are written month first, so "31/02/2024" asks for month 31 and cannot be read. The
    // reply replaces the panel's days and does not add to them: 1 April is gone and only 15 March
    // remains.
    Reply("Timer", "12", {{"days_get", R"(["03/15/2024 00:00:00","31/02/2024 00:00:00"])"}});
    EXPECT_EQ(panel->calendar, (std::vector<platform::DateTime>{Day(2024, 3, 15)}));
    EXPECT_EQ(log.Lines().size(), before + 2) << "the skipped date and the arrival";

    // no Base64: nothing changes and the tunnel's other handlers still run
    int others = 0;
    kpl::ScopedConnection other = tunnel.onValueChangeCallback().Connect([&](SG::Base*, SG::EChanger) { ++others; });
    std::string bad = tavtest::TunnelResponder::ResponseText("timer", "app-1", "12", "t", {{"days_get", "x"}});
    // The 9 characters up to the opening quote of the value are written back with "%%" behind
    // them. The percent sign is not in the Base64 alphabet, so decoding has to fail.
    bad.replace(bad.find(R"("value":")"), 9, R"("value":"%%)");
    Server(bad);
    EXPECT_EQ(others, 1);
    EXPECT_EQ(panel->calendar, (std::vector<platform::DateTime>{Day(2024, 3, 15)}));

    // confirming no dates sends the empty list (once a reply was read in full: the one
    // with the skipped date holds back every change)
    panel->SelectCalendar({});
    // The panel lacks the day that could not be read, and a list sent now would lack it too. The
    // last message is therefore still not a days_set.
    EXPECT_NE(Last().parameters, (Params{{"days_set", "[]"}}));
    // A reply whose dates can all be read lifts the hold, and the same empty selection is now
    // sent.
    Reply("Timer", "12", {{"days_get", R"(["03/15/2024 00:00:00"])"}});
    panel->SelectCalendar({});
    EXPECT_EQ(Last().plugin, "timer");
    EXPECT_EQ(Last().parameters, (Params{{"days_set", "[]"}}));

    // after back the reply is not handled
    panel->PressBack();
    Frames(1);
    const std::size_t arrived = log.Count("TIMER DAYS ARRIVED");
    // The same text that filled the panel earlier, so only the closed panel can be the reason that
    // no arrival is logged.
    Server(good);
    EXPECT_EQ(log.Count("TIMER DAYS ARRIVED"), arrived);
}

// ---- forced timers and timer calendars

TEST_F(ScenarioControllerTest, BackSendsTheForcedPeriodsOnlyAfterAReplyFilledTheView) {
    ForRow();
    FakeForceTimerPanelController* panel = OpenForce(EEditMode::ForceTimer);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->label(), "Hall light");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(Last().plugin, "forcetimer");
    EXPECT_EQ(Last().parameters, (Params{{"get", ""}}));

    // back before any reply leaves the server's list alone
    panel->PressBack();
    // Still just the opening request. An empty view may only mean that the reply has not come yet,
    // and sending it would present an empty list as the user's choice.
    EXPECT_EQ(written.size(), 1u);
    Frames(1);
    EXPECT_EQ(LivePanels(), 0);

    panel = OpenForce(EEditMode::ForceTimer);
    ASSERT_NE(panel, nullptr);
    // One entry has the value "1", the other "0", and both lack a reference, so the comparison
    // after back can show what is filled in on sending.
    const std::vector<ForceTimerModel> entries = {{Day(2024, 3, 15, 8), Day(2024, 3, 15, 10), "1", ""},
                                                  {Day(2024, 3, 16, 8), Day(2024, 3, 16, 9), "0", ""}};
    Reply("ForceTimer", "12", {{"get", ForceTimerModel::ToJSON(entries)}});
    ASSERT_EQ(panel->rows.size(), 2u);
    for (const auto& r : panel->rows) {
        EXPECT_EQ(r->style, EForceTimerRowStyle::StartEndDate);
        ASSERT_NE(r->copy.scenarioRow, nullptr);
        EXPECT_FALSE(r->copy.scenarioRow->GetValue());
    }
    // changed, back sends every line with "1" and the node's reference
    panel->rows[1]->end = Day(2024, 3, 16, 10);
    panel->PressBack();
    // Two openings with one request each, plus the list sent by this back: 1 + 1 + 1 = 3.
    ASSERT_EQ(written.size(), 3u);
    // The second entry arrived as "0", without a reference and ending at 9:00. It leaves as "1"
    // for "12", ending at 10:00, while its start stays the same.
    const std::vector<ForceTimerModel> expected = {{entries[0].StartDate(), entries[0].EndDate(), "1", "12"},
                                                   {entries[1].StartDate(), Day(2024, 3, 16, 10), "1", "12"}};
    EXPECT_EQ(Last().plugin, "forcetimer");
    EXPECT_EQ(Last().parameters, (Params{{"set", ForceTimerModel::ToJSON(expected)}}));
    EXPECT_EQ(controller->options().forceTimerPanel(), nullptr);
}

TEST_F(ScenarioControllerTest, TheTimerCalendarShowsStartDatesAndDestroySendsNothing) {
    ForIcon();
    FakeForceTimerPanelController* panel = OpenForce(EEditMode::TimerCalendar);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->label(), "Evening");
    EXPECT_EQ(Last().plugin, "timercalendar");
    const std::vector<ForceTimerModel> entries = {{Day(2024, 5, 1, 0), Day(2024, 5, 1, 0), "1", ""}};
    // a forced-timer reply is not this view's
    Reply("ForceTimer", "12", {{"get", ForceTimerModel::ToJSON(entries)}});
    EXPECT_TRUE(panel->rows.empty());
    Reply("TimerCalendar", "12", {{"get", ForceTimerModel::ToJSON(entries)}});
    ASSERT_EQ(panel->rows.size(), 1u);
    EXPECT_EQ(panel->rows[0]->style, EForceTimerRowStyle::StartDate);
    EXPECT_EQ(panel->rows[0]->start, Day(2024, 5, 1));
    // A line added by hand takes the style of the view, start date only, just like the lines from
    // the reply.
    panel->PressAdd();
    ASSERT_EQ(panel->rows.size(), 2u);
    EXPECT_EQ(panel->rows[1]->style, EForceTimerRowStyle::StartDate);

    // Taken with the panel open, so Destroy has to bring it down by one. Here the icon does listen
    // to the tunnel, which it does not do for week timers.
    const std::size_t tunnelHandlers = tunnel.onValueChangeCallback().Count();
    const std::size_t before = written.size();
    controller->Destroy();
    // The view was filled by a reply and has gained a line since, yet Destroy drops that change
    // and sends nothing.
    EXPECT_EQ(written.size(), before);
    EXPECT_EQ(tunnel.onValueChangeCallback().Count(), tunnelHandlers - 1);
    Frames(1);
    EXPECT_EQ(LivePanels(), 0);
}

// ---- Destroy

TEST_F(ScenarioControllerTest, DestroyReleasesEveryHandlerAndLateRepliesAndTapsChangeNothing) {
    kpl::Ruvo::SceneWeekTimerCollection timers;
    timers.AddTimerWeek("Evening", 5, true);
    node.SetTimers(&timers);
    // These counts are taken before the controller is made, so after Destroy they must be equal
    // again with nothing subtracted, even though a panel was open.
    const std::size_t tunnelHandlers = tunnel.onValueChangeCallback().Count();
    const std::size_t editModeHandlers = vnUtility::onChangeEditMode().Count();
    const std::size_t rowHandlers = row->onValueChangeCallback().Count() + row->onClickComponentCallback().Count();
    ForRow();
    FakeTimerPanelController* panel = OpenWeekTimer();
    ASSERT_NE(panel, nullptr);
    tavtest::LogCapture log;
    controller->Destroy();
    EXPECT_EQ(controller->referenceID(), "-1");
    EXPECT_FALSE(controller->isValid());
    EXPECT_EQ(tunnel.onValueChangeCallback().Count(), tunnelHandlers);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editModeHandlers);
    // The node belongs to this fixture and the controller is what connects to it, so plain zeros
    // are expected in place of a comparison with earlier counts.
    EXPECT_EQ(node.onValueChangeCallback().Count(), 0u);
    EXPECT_EQ(node.onTimerChangeCallback().Count(), 0u);
    EXPECT_EQ(node.onGuiBehaviourChangeCallback().Count(), 0u);
    EXPECT_EQ(row->onValueChangeCallback().Count() + row->onClickComponentCallback().Count(), rowHandlers);
    Frames(1);
    EXPECT_EQ(LivePanels(), 0);

    Reply("Timer", "12", {{"days_get", R"(["03/15/2024 00:00:00"])"}});
    EXPECT_EQ(log.Count("TIMER DAYS ARRIVED"), 0u);
    // A second Destroy has to be harmless: it sends nothing, and the days_get from opening the
    // panel stays the only message.
    controller->Destroy();
    EXPECT_EQ(written.size(), 1u) << "only the opening's request";
}
