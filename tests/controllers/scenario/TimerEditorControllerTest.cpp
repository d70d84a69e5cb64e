// The timer-editor controller on the factory's own row and week-timer panel: the kinds it
// accepts, the identifier each tap writes, the panel of the controlled node, the edit
// modes, the summary copies and the event values read into them, and Destroy.
#include "tests/controllers/setpoints/SetPointTestSupport.h"

#include "controllers/scenario/timerEditorMVController.h"
#include "services/vnUtility.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "widgets/events/kplGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/rows/kplIGui3dTavRowTimerEditorProController.h"
#include "widgets/timers/kplGui3dTavTimerProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"

#include <gtest/gtest.h>

#include <set>

using namespace controllers_test;

namespace {

// The editor node has no timers of its own to edit: it points at another node, by default the
// lamp. Tests therefore tell the two apart by reference, "40" for the editor and "12" for the
// lamp.
class TimerEditorControllerTest : public SetPointTest {
protected:
    void SetUp() override {
        SetPointTest::SetUp();
        // Marks the project as one with timers. Without it a tap on a refused kind does not switch
        // the edit mode, which one test checks by turning it off.
        vnUtility::set_isTimed(true);
        lamp.reference = "12";
        lamp.name = "Lamp";
        lamp.icons.resize(2);
        editorNode.reference = "40";
        editorNode.name = "Programs";
        // Must be set before Make; tests that need another kind replace the pointer first.
        editorNode.componentToEdit = &lamp;
        row = vnFactory::CreateTimerEditorRow("Programs").get();
        Frames(1);
    }
    // The controller is released while the row and the nodes still exist, and the static timer
    // flag is cleared so that it does not reach other tests.
    void TearDown() override {
        controller.reset();
        vnUtility::set_isTimed(false);
        SetPointTest::TearDown();
    }
    // Building is left to the test, so that it can prepare the nodes or count handlers beforehand.
    // A second call replaces the earlier controller.
    timerEditorMVController& Make() {
        controller = std::make_unique<timerEditorMVController>(&editorNode, &tav, row, nullptr, &sceneController);
        return *controller;
    }
    // Needs a controller from Make. Gives null when no panel is open, and also when the open one
    // is not of the factory's own type.
    kplGui3dTavTimerProController* Panel() const {
        return dynamic_cast<kplGui3dTavTimerProController*>(controller->options().timerPanel());
    }
    // Presses the panel's back arrow by firing its callback, then runs a frame. Does nothing but
    // the frame when no panel is open.
    void CloseByBack() {
        if (kplGui3dTavTimerProController* panel = Panel()) panel->onBackCallback()(panel);
        Frames(1);
    }
    // A line of the factory's own with the summary copy of `node` showing `value`.
    template <class Row>
    Row* Copy(SG::Base& node, const std::string& value) {
        // FillLine is static, so a copy can be made and examined without a controller. Null comes
        // back when the line is missing, is not the factory's type or holds a row of another kind
        // than Row, which is why callers assert on the result.
        kplIGui3dTavEventSummaryProController* line = vnFactory::CreateEventSummary("line").get();
        if (!line) return nullptr;
        timerEditorMVController::FillLine(*line, node, value, nullptr);
        auto* real = dynamic_cast<kplGui3dTavEventSummaryProController*>(line);
        return real ? dynamic_cast<Row*>(real->embedded()) : nullptr;
    }

    SG::Switch lamp{&scene};
    SG::TimerEditor editorNode{&scene};
    kplIGui3dTavRowTimerEditorProController* row = nullptr;
    std::unique_ptr<timerEditorMVController> controller;
};

// Accepts the 8-4-4-4-12 layout in lowercase hex only. The length is checked first, which makes
// the fixed positions 14 and 19 below valid to read.
bool IsUuidV4(const std::string& t) {
    if (t.size() != 36) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // One comparison refuses both a missing dash at the four fixed places and a stray dash
        // anywhere else.
        if (dash != (t[i] == '-')) return false;
        if (!dash && !((t[i] >= '0' && t[i] <= '9') || (t[i] >= 'a' && t[i] <= 'f'))) return false;
    }
    // In a version 4 identifier the third group starts with the version digit 4, and the fourth
    // group with the variant, one of 8, 9, a or b.
    return t[14] == '4' && std::string("89ab").find(t[19]) != std::string::npos;
}

} // namespace

TEST_F(TimerEditorControllerTest, AcceptsTheKindsWhoseTimersItEditsAndRefusesTheOthers) {
    SG::Switch sw{&scene};
    SG::Pulse pulse{&scene};
    SG::Lock lock{&scene};
    SG::Shutter shutter{&scene};
    SG::Slider slider{&scene};
    SG::Tuner tuner{&scene};
    SG::TimedThermostat chrono{&scene};
    SG::Combo combo{&scene};
    SG::RGBLight rgb{&scene};
    SG::RemoteScenario recorded{&scene};
    SG::Scenario scenario{&scene};
    SG::Seeker seeker{&scene};
    SG::Thermostat thermostat{&scene};
    SG::Dimmer dimmer{&scene};
    SG::HUELight hue{&scene};
    // The thermostat is refused although the timed thermostat is accepted, and the dimmer and HUE
    // light although the slider and RGB light are. A null node is refused as well and must not be
    // dereferenced.
    const std::pair<SG::Base*, bool> cases[] = {
        {&sw, true},          {&pulse, true},   {&lock, true}, {&shutter, true},  {&slider, true},   {&tuner, true},
        {&chrono, true},      {&combo, true},   {&rgb, true},  {&recorded, true}, {&scenario, true}, {&seeker, true},
        {&thermostat, false}, {&dimmer, false}, {&hue, false}, {nullptr, false},
    };
    for (const auto& [node, accepted] : cases)
        EXPECT_EQ(timerEditorMVController::isValidTimerNode(node), accepted)
            << (node ? kpl::Ruvo::ToString(node->eType()) : "none");
}

TEST_F(TimerEditorControllerTest, EachTapWritesAFreshIdentifierAndOpensTheControlledNodesPanel) {
    kpl::Ruvo::SceneWeekTimerCollection timers;
    // 0x84 is 0x80 | 0x04, the enabled flag and a single day.
    timers.AddTimerWeek("Evening", 7, true)->AddEvent(19, 0, 0, 0x84, 0, "1");
    lamp.SetTimers(&timers);
    Make();
    // The tap counts as a timer button press only outside the row's timer mode, so the starting
    // state is checked first.
    ASSERT_FALSE(row->isTimerMode());

    row->onTimerButtonClick()(row);
    ASSERT_EQ(tav.nodeValues.size(), 1u);
    // The identifier goes to the editor's own node, while the panel, its title and the calendar
    // request below belong to the lamp.
    EXPECT_EQ(tav.nodeValues[0].reference, "40");
    EXPECT_TRUE(IsUuidV4(tav.nodeValues[0].text)) << tav.nodeValues[0].text;
    kplGui3dTavTimerProController* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->label(), "Lamp");
    EXPECT_EQ(panel->GetTimerName(0), "Evening");
    ASSERT_EQ(panel->lines().size(), 1u);
    EXPECT_EQ(panel->lines()[0]->GetValue(), "1");
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back().componentReference, "12") << "calendar days of the controlled node";

    // The first panel has to be closed, as a tap with a panel open takes the other path and opens
    // none.
    CloseByBack();
    EXPECT_EQ(Panel(), nullptr);
    row->onTimerButtonClick()(row);
    ASSERT_EQ(tav.nodeValues.size(), 2u);
    EXPECT_TRUE(IsUuidV4(tav.nodeValues[1].text));
    // Two taps must not write the same text, so each has to generate its identifier anew.
    EXPECT_NE(tav.nodeValues[0].text, tav.nodeValues[1].text);

    // a tap with the panel open opens no second one: it switches to Timer mode
    row->onTimerButtonClick()(row);
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Timer);
    EXPECT_TRUE(row->isTimerMode());
    // in Timer mode the tap is a component click, which returns the app to Normal
    row->onClickComponentCallback()();
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);
    EXPECT_FALSE(row->isTimerMode());

    // Zwave leaves the row's timer mode as it was
    vnUtility::set_editMode(EEditMode::Timer);
    vnUtility::set_editMode(EEditMode::Zwave);
    EXPECT_TRUE(row->isTimerMode());
}

TEST_F(TimerEditorControllerTest, ARefusedKindOnlyTogglesTheEditModeAndOnlyInAProjectWithTimers) {
    SG::Thermostat thermostat{&scene};
    thermostat.reference = "13";
    editorNode.componentToEdit = &thermostat;
    Make();
    // The node can't be edited, so no panel opens and the tap falls back to toggling the mode,
    // here from Normal to Timer.
    row->onTimerButtonClick()(row);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Timer);
    // Toggles back to Normal without writing an identifier: the count of 2 at the end comes from
    // the two taps alone.
    controller->OpenComponentTimer();
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);

    // With the timer flag off the toggle is held back, so the mode stays Normal.
    vnUtility::set_isTimed(false);
    row->onTimerButtonClick()(row);
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);
    EXPECT_EQ(tav.nodeValues.size(), 2u) << "the identifier is written all the same";
}

TEST_F(TimerEditorControllerTest, ASliderLineStoresAFractionOfTheMaximumAndShowsItInTheNodesUnits) {
    SG::Slider slider{&scene};
    slider.reference = "14";
    slider.name = "Blind";
    slider.min = 0;
    slider.max = 100;
    kpl::Ruvo::SceneWeekTimerCollection timers;
    // The stored "0.5" is half of the maximum 100, so the line shows "50".
    timers.AddTimerWeek("Day", 8, true)->AddEvent(8, 0, 0, 0x84, 0, "0.5");
    slider.SetTimers(&timers);
    editorNode.componentToEdit = &slider;
    Make();
    row->onTimerButtonClick()(row);
    kplGui3dTavTimerProController* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->lines().size(), 1u);
    EXPECT_EQ(panel->lines()[0]->GetValue(), "50");
    // Confirms the line just as it is shown, to check the way back: 50 of 100 must be stored as
    // "0.5" again and not as "50".
    panel->onEventEditValueCallback()(panel, panel->lines()[0]);
    ASSERT_EQ(tav.timers.size(), 1u);
    // The time, day mask and last number are the ones given to AddEvent, so a single hit means
    // that the event was updated in place and not added twice.
    const auto stored = tav.timers[0]->GetEvent(8, 0, 0, 0x84, 0);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->value(), "0.5");
}

TEST_F(TimerEditorControllerTest, SummaryCopiesShowTheEventsValueOrStayAsBuilt) {
    tavtest::LogCapture log;
    // The lamp itself is off, so the first copy can show on only because of the event's value "1".
    lamp.SetValue(scene_test::MakeFrame(12, Scope::Response, 0));
    auto* on = Copy<kplIGui3dTavRowSwitchProController>(lamp, "1");
    ASSERT_NE(on, nullptr);
    EXPECT_TRUE(on->GetValue());
    auto* off = Copy<kplIGui3dTavRowSwitchProController>(lamp, "0");
    ASSERT_NE(off, nullptr);
    EXPECT_FALSE(off->GetValue());

    SG::Tuner tuner{&scene};
    tuner.min = 5;
    tuner.max = 30;
    tuner.step = 0.5f;
    tuner.digits = 1;
    auto* t = Copy<kplIGui3dTavRowTunerProController>(tuner, "21.5");
    ASSERT_NE(t, nullptr);
    // 21.5 lies on the tuner's grid, 33 steps of 0.5 above the minimum of 5, so it is shown
    // without rounding.
    EXPECT_DOUBLE_EQ(t->GetValue(), 21.5);
    EXPECT_TRUE(t->isTimerRow());

    SG::Slider slider{&scene};
    slider.max = 100;
    auto* s = Copy<kplIGui3dTavRowSliderProController>(slider, "0.5");
    ASSERT_NE(s, nullptr);
    // A fraction here too: 0.5 of the maximum 100.
    EXPECT_FLOAT_EQ(s->value(), 50.0f);

    SG::Seeker seeker{&scene};
    // Gives the node a recognisable state, so that a copy left as built can be told from one that
    // took the event's value.
    seeker.SetValue(SG::ESeekerValue::NextPlay);
    auto* k = Copy<kplIGui3dTavRowSeekerProController>(seeker, "7");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetValue(), SG::ESeekerValue::NextPlay) << "a value out of range leaves the copy as built";
    EXPECT_EQ(log.Count("does not read"), 1u);

    SG::Shutter shutter{&scene}; // no icons: empty records, the copy is still made
    auto* h = Copy<kplIGui3dTavRowShutterProController>(shutter, "2");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->GetValue(), 2);

    SG::RGBLight rgb{&scene};
    // The colour travels as a decimal number in text, here 4278190335. Its outer bytes are 255 and
    // its inner ones 0, which gives full red and alpha without green or blue.
    auto* c = Copy<kplIGui3dTavRowRGBProController>(rgb, std::to_string(0xFF0000FFu));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetColor(), engine::Color32(255, 0, 0, 255));

    SG::Combo combo{&scene};
    combo.descriptions = {"Off", "Eco", "Comfort"};
    combo.descriptionsEnabled = {true, false, true};
    combo.icons.resize(3);
    // Map style is on only while the copy is made, so the empty names checked below were settled
    // at that time.
    scene.isGuiMapStyle = true;
    auto* d = Copy<kplIGui3dTavRowDropDownProController>(combo, "2");
    scene.isGuiMapStyle = false;
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->countItems(), 3) << "a disabled description keeps its item";
    // The value is an index into the full list of descriptions. Dropping the disabled "Eco" would
    // leave two items and nothing at index 2.
    EXPECT_EQ(d->selectedItem(), 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d->GetItem(i)->name, "") << "map style: icons only";

    SG::Lock lock{&scene};
    lock.password = "4321";
    auto* l = Copy<kplIGui3dTavRowLockProController>(lock, "1");
    ASSERT_NE(l, nullptr);
    // The row receives the hash in place of the password's text, and the loop below requires that
    // no line logged during the whole test contains that text.
    EXPECT_EQ(l->password(), vnUtility::CalculateMD5Hash("4321"));
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("4321"), std::string::npos) << line;
}

TEST_F(TimerEditorControllerTest, DestroyWithThePanelOpenClosesItAndLeavesNoHandler) {
    // Baselines are taken before the controller exists, so the later comparisons do not depend on
    // handlers that were there already.
    const std::size_t tunnelHandlers = tunnel.onValueChangeCallback().Count();
    const std::size_t editModeHandlers = vnUtility::onChangeEditMode().Count();
    const std::size_t rowHandlers = row->onTimerButtonClick().Count() + row->onClickComponentCallback().Count();
    Make();
    row->onTimerButtonClick()(row);
    ASSERT_NE(Panel(), nullptr);
    // The open panel accounts for exactly one handler on the tunnel, which Destroy then has to
    // remove.
    EXPECT_EQ(tunnel.onValueChangeCallback().Count(), tunnelHandlers + 1);
    controller->Destroy();
    // A second call must change nothing; the counts below would show a handler removed twice.
    controller->Destroy();
    EXPECT_EQ(controller->options().timerPanel(), nullptr);
    EXPECT_EQ(tunnel.onValueChangeCallback().Count(), tunnelHandlers);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editModeHandlers);
    EXPECT_EQ(row->onTimerButtonClick().Count() + row->onClickComponentCallback().Count(), rowHandlers);
    EXPECT_EQ(editorNode.onValueChangeCallback().Count() + editorNode.onGuiBehaviourChangeCallback().Count(), 0u);
    EXPECT_EQ(lamp.onTimerChangeCallback().Count(), 0u);
    Frames(1);
    EXPECT_EQ(LiveObjectsNamed("_timer_Lamp"), 0);
    // Plays a late calendar answer for the lamp. Had a handler survived, it could react to the
    // answer with a write of its own, so the record is emptied first and must stay empty.
    written.clear();
    Reply("Timer", "12", {{"days_get", R"(["03/15/2024 00:00:00"])"}});
    EXPECT_TRUE(written.empty());
}
