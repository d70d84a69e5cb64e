// The colour-light controller on the factory's colour-light row, pop-up and picker with
// the twelve scene presets: server values in both colour forms, what the row, the
// picker and the presets write, the power switch with and without its power node, the
// pop-up's depth, layer and reload, the handlers each controller leaves behind, and the
// timer options with colour-light copies.
#include "tests/controllers/setpoints/ColorLightTestSupport.h"

#include "controllers/setpoints/rgbLightMVController.h"
#include "services/HSLColor.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "widgets/entry/kplGui3dTavRGBProController.h"
#include "widgets/events/kplGui3dTavEventSummaryProController.h"
#include "widgets/events/kplGui3dTavForceTimerProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/timers/kplGui3dTavRowForceTimerProController.h"
#include "widgets/timers/kplGui3dTavTimerProController.h"
#include "widgets/values/kplGui3dTavColorLightRow.h"
#include "widgets/values/kplGui3dTavRowRGBProController.h"

#include <gtest/gtest.h>

using namespace controllers_test;
using engine::Color;
using engine::Color32;

namespace {

// In hex this is 0xFF0000FF: red sits in the lowest byte and alpha in the highest. Dropping the
// alpha byte leaves 255, the text the tests expect when the light itself is written.
constexpr std::uint32_t kOpaqueRed = 4278190335u; // 255 with alpha 255

// Drives the controller without real input: the helpers put a state into the row or picker and
// then call the handler that the controller hooked up. Results are read from the widgets, from
// tav.nodeValues for node writes and from `written` for tunnel messages.
class ColorLightControllerTest : public ColorLightTest {
protected:
    void SetUp() override {
        ColorLightTest::SetUp();
        // The group takes the node as a unique_ptr, so `light` is a plain pointer that must not be
        // deleted here.
        light = static_cast<SG::RGBLight*>(group.AddChild(std::make_unique<SG::RGBLight>(&scene)));
        light->reference = "1500";
        light->name = "Sofa light";
        power.reference = "1501";
        row = NewRGBRow("Sofa light");
    }
    // The controllers go first, so that they disconnect while the nodes, the presets and the scene
    // they are attached to still exist.
    void TearDown() override {
        controller.reset();
        other.reset();
        ColorLightTest::TearDown();
    }
    // The new controller is built before the assignment destroys the old one, so for a moment both
    // are attached to the same light and row. Tests that change the light's setup between two
    // controllers reset `controller` first. `on` replaces the default row when given.
    rgbLightMVController& Make(bool isListViewCmp = false, kplIGui3dTavRowRGBProController* on = nullptr) {
        controller = std::make_unique<rgbLightMVController>(light, &tav, on ? on : row, &resources, std::nullopt,
                                                            isListViewCmp, &sceneController);
        return *controller;
    }
    // Calls the row's colour click handler and lets one frame pass before reading the picker. The
    // result is null when no picker of the concrete type is there, so callers assert on it before
    // use.
    kplGui3dTavRGBProController* Open(rgbLightMVController& c) {
        kplIGui3dTavRowRGBProController* r = c.RGBLightGfx();
        r->onColorPopUpClick()(r);
        Frames(1);
        return dynamic_cast<kplGui3dTavRGBProController*>(c.rgbPopUp());
    }
    static void Release(kplIGui3dTavRGBProController& picker, const Color& color) {
        picker.onMouseUpCallback()(&picker, color);
    }
    // The row's slider moved to `value` (0..100) and released.
    void Brightness(float value) {
        // The slider is reached through the concrete row class. The handler receives just the row,
        // so the value has to be in the slider before the handler is called. A failed assert
        // leaves this helper but not the calling test.
        auto* real = dynamic_cast<kplGui3dTavRowRGBProController*>(row);
        ASSERT_NE(real, nullptr);
        real->colorLightRow().slider()->SetValue(value);
        row->onBrightnessValueChange()(row);
    }
    // The switch state is set before the handler runs, because the handler's sole argument is the
    // row and the new state must be readable from it.
    void Toggle(bool on) {
        row->SetSwitchState(on);
        row->onSwitchChangeValue()(row);
    }

    // Members are destroyed in reverse order, so the nodes declared here outlive the controllers
    // declared below them.
    SG::Group group{&scene};
    SG::RGBLight* light = nullptr;
    // Plays no part until a test stores its address in light->virtualPower; without that link the
    // power switch takes the tunnel route.
    SG::Switch power{&scene};
    kplIGui3dTavRowRGBProController* row = nullptr;
    std::unique_ptr<rgbLightMVController> controller;
    std::unique_ptr<rgbLightMVController> other;
};

} // namespace

TEST_F(ColorLightControllerTest, ServerValuesSetColourButtonAndSliderInBothForms) {
    struct Case {
        bool hsl;
        std::uint32_t value;
        bool on;
        Color32 rgb;   // RGBA form: the row's colour
        HSLColor hsl3; // HSL form: the row's colour
        int brightness;
    };
    // On or off follows the whole number, brightness just the colour bytes: 16777216 is
    // 0x01000000, so the light counts as on while its colour is black and its brightness 0. For
    // 255 the red byte is full, which gives brightness 100.
    const Case cases[] = {
        {false, 0, false, {0, 0, 0, 255}, {}, 0},
        {false, 16777216, true, {0, 0, 0, 255}, {}, 0}, // the alpha byte alone
        {false, 255, true, {255, 0, 0, 255}, {}, 100},
        {true, 25650, true, {}, {0, 1, 0.5}, 50}, // hex 6432: hue 0, saturation 100 %, lightness 50 %
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The form must be set before the value arrives, because the same number means different
        // colours: 25650 is hue 0, saturation 100, lightness 50 in HSL, but red 50, green 100,
        // blue 0 in RGBA.
        light->set_UseHSL(c.hsl);
        ServerUInt(*light, c.value);
        EXPECT_EQ(row->SwitchValue(), c.on);
        EXPECT_FLOAT_EQ(row->Brightness(), static_cast<float>(c.brightness));
        if (c.hsl) {
            const HSLColor& shown = *row->GetHSLColor();
            EXPECT_NEAR(shown.H(), c.hsl3.H(), 1e-6);
            EXPECT_NEAR(shown.S(), c.hsl3.S(), 1e-6);
            EXPECT_NEAR(shown.L(), c.hsl3.L(), 1e-6);
        } else {
            EXPECT_EQ(row->GetColor(), c.rgb);
        }
    }
    EXPECT_TRUE(tav.nodeValues.empty()) << "server values send nothing";

    // with a power node: its value changes only the button; a colour of 0 turns it off
    controller.reset();
    light->set_UseHSL(false);
    // The link and the red value are set while no controller exists, so the new one has to pick up
    // both when it is built.
    light->virtualPower = &power;
    ServerUInt(*light, 255);
    Make();
    ServerByte(power, 0);
    EXPECT_FALSE(row->SwitchValue());
    EXPECT_EQ(row->GetColor(), Color32(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(row->Brightness(), 100);
    ServerByte(power, 1);
    EXPECT_TRUE(row->SwitchValue());
    ServerUInt(*light, 0);
    EXPECT_FALSE(row->SwitchValue()) << "the colour decides, whatever the power node holds";
}

TEST_F(ColorLightControllerTest, ThePickerTheRowAndThePresetsWriteTheLightWithAlphaZero) {
    Make();
    kplGui3dTavRGBProController* picker = Open(*controller);
    ASSERT_NE(picker, nullptr);

    // the handle released on pure red at full brightness, then again
    Release(*picker, Color(1, 0, 0, 1));
    // The picker's colour is opaque, yet the text is 255 and not 4278190335, which shows that the
    // alpha byte is left out of the write.
    EXPECT_EQ(WritesOf("1500"), std::vector<std::string>{"255"});
    Release(*picker, Color(1, 0, 0, 1));
    EXPECT_EQ(WritesOf("1500").size(), 1u) << "an unchanged value sends nothing";
    EXPECT_TRUE(row->isFeedbackBarVisible());

    // the row's brightness does nothing while the pop-up is open
    Brightness(40);
    EXPECT_EQ(WritesOf("1500").size(), 1u);

    // a preset tap: the preset's opaque red is written without its alpha
    light->SetValue(0u);
    // The light was put back to 0 just above, because it already held 255 and an unchanged RGBA
    // value is not sent. Clearing the record lets the next check compare the whole list.
    tav.nodeValues.clear();
    // Indices start at 0 and references at 900001, so index 3 belongs to 900004.
    Preset(3).SetValue(UIntFrame(900004, kOpaqueRed));
    picker->onColorPresetClickCallback()(picker, 3, vnColorPopUp::ColorOf(kOpaqueRed));
    EXPECT_EQ(WritesOf("1500"), std::vector<std::string>{"255"});

    // a long press on preset 5 over red stores opaque red in the sixth preset and sends it
    picker->SetColor(Color(1, 0, 0, 1));
    picker->onColorPresetChangeCallback()(picker, 5, Color(1, 0, 0, 1));
    // Unlike the light, a preset keeps its alpha byte, so the stored and sent number is the full
    // 4278190335.
    EXPECT_EQ(Preset(5).value(), kOpaqueRed);
    EXPECT_EQ(WritesOf("900006"), std::vector<std::string>{std::to_string(kOpaqueRed)});
    // Catches an index used as if it were the preset's number: index 5 must reach 900006, not
    // 900005.
    EXPECT_TRUE(WritesOf("900005").empty());

    // closed: a brightness that gives the node's value sends nothing, another sends
    controller->popUp()->ClosePopUp(true);
    // The close needs frames to finish. Until popUpisClose() holds, the row's brightness is
    // ignored and the checks below would prove nothing.
    Frames(2);
    ASSERT_TRUE(controller->popUpisClose());
    // Gives the node a known red of 255, so that brightness 100 works out to the same number and
    // must be silent.
    ServerUInt(*light, 255);
    tav.nodeValues.clear();
    Brightness(100);
    EXPECT_TRUE(tav.nodeValues.empty());
    // Half of 255 is 127.5, which rounds up to 128; a conversion that cuts off the fraction would
    // send 127.
    Brightness(50);
    EXPECT_EQ(WritesOf("1500"), std::vector<std::string>{"128"}) << "(0.5, 0, 0) rounded, alpha 0";
}

TEST_F(ColorLightControllerTest, InHslEveryWriteSendsAndSaturation29SurvivesABrightnessChange) {
    light->set_UseHSL(true);
    // The hue byte counts steps of two degrees, so 20 stands for 40 degrees. Saturation 29 is a
    // delicate value: 0.29 * 100 in double arithmetic is 28.999999999999996, so a conversion that
    // truncates would turn it into 28.
    ServerUInt(*light, (20u << 16) | (29u << 8) | 40u); // hue 40 degrees, saturation 29 %, lightness 40 %
    Make();
    Brightness(40); // the same lightness
    Brightness(60);
    const std::vector<std::string> writes = WritesOf("1500");
    ASSERT_EQ(writes.size(), 2u) << "an unchanged HSL value is sent too";
    // Hue and saturation must come back unchanged in both writes; just the lowest byte follows the
    // slider, from 40 to 60.
    EXPECT_EQ(std::stoul(writes[0]), (20u << 16) | (29u << 8) | 40u);
    EXPECT_EQ(std::stoul(writes[1]), (20u << 16) | (29u << 8) | 60u);

    kplGui3dTavRGBProController* picker = Open(*controller);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->useHsl());
    // The picker's own colour is released twice without a change. In RGBA form the second release
    // would send nothing, here both count: two writes from the slider and two from the picker make
    // four.
    Release(*picker, picker->color());
    Release(*picker, picker->color());
    EXPECT_EQ(WritesOf("1500").size(), 4u) << "every release sends";
}

TEST_F(ColorLightControllerTest, PowerGoesToThePowerNodeOrAsOneTunnelRequest) {
    // The light is on and has no power node, so switching it off cannot be a node write and has to
    // go out as a tunnel message.
    ServerUInt(*light, 255);
    Make();
    Toggle(false);
    ASSERT_EQ(written.size(), 1u);
    const auto& m = written[0];
    EXPECT_TRUE(m.readable) << m.text;
    EXPECT_EQ(m.plugin, "rgblight");
    EXPECT_EQ(m.command, "request");
    EXPECT_EQ(m.receiver, "TAV_Logic");
    EXPECT_EQ(m.componentReference, "1500");
    // Parameter gives the readable value, while the check on m.text below looks at the form in
    // which it was sent.
    EXPECT_EQ(Parameter(m, "switchValue"), "False");
    EXPECT_NE(m.text.find("RmFsc2U="), std::string::npos) << "the value travels in Base64: " << m.text;
    EXPECT_TRUE(tav.nodeValues.empty());
    // The feedback bar belongs to the node write: it stays hidden after a tunnel request, and in
    // the second half it shows until the power node's server value comes in.
    EXPECT_FALSE(row->isFeedbackBarVisible());
    Toggle(true);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(Parameter(written[1], "switchValue"), "True");

    controller.reset();
    written.clear();
    light->virtualPower = &power;
    // The node is set to 1 before the controller exists, so the switch must start as on and the
    // toggle below is a real change.
    ServerByte(power, 1);
    Make();
    EXPECT_TRUE(row->SwitchValue());
    Toggle(false);
    EXPECT_TRUE(written.empty());
    // Switching off writes the text 0 to the power node's reference, and the colour node is not
    // needed for it.
    EXPECT_EQ(WritesOf("1501"), std::vector<std::string>{"0"});
    EXPECT_TRUE(row->isFeedbackBarVisible());
    ServerByte(power, 0);
    EXPECT_FALSE(row->isFeedbackBarVisible()) << "the answer clears the bar";
}

TEST_F(ColorLightControllerTest, ThePopUpsDepthLayerPresetsAndReload) {
    for (const bool inListView : {false, true}) {
        SCOPED_TRACE(inListView ? "list view" : "main row list");
        // The pass before leaves this preset at 7, so each pass starts it from the same value.
        Preset(0).SetValue(UIntFrame(900001, 0));
        Make(inListView);
        kplGui3dTavRGBProController* picker = Open(*controller);
        ASSERT_NE(picker, nullptr);
        ASSERT_NE(controller->popUp(), nullptr);
        EXPECT_EQ(controller->popUp()->title(), "Sofa light");
        // In a list view the pop-up lies one unit further along negative z than in the main row
        // list, at -2 instead of -1.
        EXPECT_FLOAT_EQ(Depth(*controller->popUp()), inListView ? -2.f : -1.f);
        EXPECT_TRUE(PopUpLayerShown());
        // An open picker holds one handler on each of the twelve presets; closing must bring the
        // count back to 0.
        EXPECT_EQ(PresetHandlers(), 12u);

        // server values of the first and the last preset recolour their buttons
        ServerUInt(Preset(0), 0x0000FF00u);
        // The bytes run red, green, blue, alpha from the lowest up, so 0x0000FF00 is green and
        // 0x00FF0000 is blue. Both have alpha 0 and still appear with 255.
        ServerUInt(Preset(11), 0x00FF0000u);
        EXPECT_EQ(picker->preset(0), Color32(0, 255, 0, 255)) << "drawn opaque whatever the alpha byte";
        EXPECT_EQ(picker->preset(11), Color32(0, 0, 255, 255));
        EXPECT_TRUE(tav.nodeValues.empty());

        controller->popUp()->ClosePopUp(true);
        Frames(2);
        EXPECT_TRUE(controller->popUpisClose());
        EXPECT_EQ(PopUpLayerShown(), inListView) << "a list view keeps the pop-up layer";
        EXPECT_EQ(PresetHandlers(), 0u);
        // With the picker gone, a server value must reach the preset node without calling into a
        // closed pop-up.
        ServerUInt(Preset(0), 7);
        EXPECT_EQ(Preset(0).value(), 7u);
        controller.reset();
        // The list-view pass leaves the layer shown, so it is hidden by hand; otherwise the reload
        // part below would begin with a visible layer.
        kpl::Stage::Gui::System::HideLayerPopUp();
    }

    // a reload while open closes it and runs the close handler once
    Make();
    ASSERT_NE(Open(*controller), nullptr);
    int closes = 0;
    // Counts the closes through the pop-up's own event, next to the controller's handler, so a
    // second close would show up as 2.
    controller->popUp()->onClosePopUp() += [&closes](kplIGui3dTavPopUpProController*) { ++closes; };
    vnISceneController::onReloadScene()();
    Frames(2);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(controller->popUpisClose());
    EXPECT_FALSE(PopUpLayerShown());
    EXPECT_EQ(PresetHandlers(), 0u);
    // Nothing is open any more, so another reload must leave the count at 1.
    vnISceneController::onReloadScene()();
    Frames(1);
    EXPECT_EQ(closes, 1);
}

TEST_F(ColorLightControllerTest, EachControllerReleasesOnlyItsOwnHandlers) {
    // These two events are shared by the whole program and may have other subscribers, so the test
    // compares with the counts from before instead of expecting 0.
    const std::size_t editModes = vnUtility::onChangeEditMode().Count();
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    int third = 0;
    // Stands for a foreign subscriber on the first preset. The connection lasts until the end of
    // the test, which is why PresetHandlers() ends at 1 and not at 0.
    kpl::ScopedConnection recorder =
        Preset(0).onValueChangeCallback().Connect([&third](SG::Base*, SG::EChanger) { ++third; });

    light->virtualPower = &power;
    Make();
    SG::RGBLight second{&scene};
    second.reference = "1600";
    second.name = "Desk light";
    kplIGui3dTavRowRGBProController* secondRow = NewRGBRow("Desk light");
    other = std::make_unique<rgbLightMVController>(&second, &tav, secondRow, &resources, std::nullopt, false,
                                                   &sceneController);

    // Both pickers are open on the same twelve presets, so a controller that cleared a preset's
    // whole handler list on closing would cut off the other one.
    ASSERT_NE(Open(*controller), nullptr);
    kplGui3dTavRGBProController* otherPicker = Open(*other);
    ASSERT_NE(otherPicker, nullptr);
    controller->popUp()->ClosePopUp(true); // the first one's back control
    Frames(2);
    ServerUInt(Preset(0), 0x000000FFu);
    EXPECT_EQ(otherPicker->preset(0), Color32(255, 0, 0, 255)) << "the other picker still follows the presets";
    EXPECT_EQ(third, 1);

    // The same check the other way round, with Destroy instead of a closed pop-up: the first
    // picker must go on following the presets and the foreign subscriber must be called again.
    ASSERT_NE(Open(*controller), nullptr);
    other->Destroy();
    ServerUInt(Preset(0), 0x0000FF00u);
    EXPECT_EQ(dynamic_cast<kplGui3dTavRGBProController*>(controller->rgbPopUp())->preset(0), Color32(0, 255, 0, 255));
    EXPECT_EQ(third, 2);

    // after Destroy nothing of the controller is left anywhere
    controller->Destroy();
    controller->Destroy(); // twice is harmless
    Frames(1);
    // The controller object still exists here; Destroy alone must have removed its handlers from
    // the light, the power node, the presets, the shared events and the row.
    EXPECT_EQ(light->onValueChangeCallback().Count(), 0u);
    EXPECT_EQ(light->onGuiBehaviourChangeCallback().Count(), 0u);
    EXPECT_EQ(light->onTimerChangeCallback().Count(), 0u);
    EXPECT_EQ(power.onValueChangeCallback().Count(), 0u);
    EXPECT_EQ(PresetHandlers(), 1u) << "only the third subscriber";
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editModes);
    EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
    // Counts cannot be negative, so a sum of 0 means that each of the four row events is empty.
    EXPECT_EQ(row->onColorPopUpClick().Count() + row->onBrightnessValueChange().Count() +
                  row->onSwitchChangeValue().Count() + row->onClickComponentCallback().Count(),
              0u);

    // Every round attaches the new controller before the old one is destroyed, so one handler left
    // behind per round would add up to a clear difference in the count below.
    for (int i = 0; i < 100; ++i) Make();
    controller.reset();
    EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
    // A handler that stayed behind would now run on a destroyed controller.
    vnISceneController::onReloadScene()(); // nothing left to call
}

// ---- timer options

namespace {

// Opens the timer panels through the controller's options and reaches the colour-light row
// embedded in each entry.
class ColorLightTimerTest : public ColorLightControllerTest {
protected:
    // The edit mode has to be set before onBuildOptions, which builds the panel for the current
    // mode. The cast gives null if another panel or none was built.
    kplGui3dTavTimerProController* OpenWeek() {
        vnUtility::set_editMode(EEditMode::Timer);
        controller->options().onBuildOptions();
        Frames(2);
        return dynamic_cast<kplGui3dTavTimerProController*>(controller->options().timerPanel());
    }
    // Serves the forced timer and the timer calendar, which share one panel class and differ in
    // the mode passed here.
    kplGui3dTavForceTimerProController* OpenForce(EEditMode mode) {
        vnUtility::set_editMode(mode);
        controller->options().onBuildOptions();
        Frames(1);
        return dynamic_cast<kplGui3dTavForceTimerProController*>(controller->options().forceTimerPanel());
    }
    // Null when the line is not of the concrete class or when the widget embedded in it is not a
    // colour row.
    static kplIGui3dTavRowRGBProController* CopyOf(kplIGui3dTavEventSummaryProController* line) {
        auto* real = dynamic_cast<kplGui3dTavEventSummaryProController*>(line);
        return real ? dynamic_cast<kplIGui3dTavRowRGBProController*>(real->embedded()) : nullptr;
    }
    static kplIGui3dTavRowRGBProController* CopyOf(kplIGui3dTavRowForceTimerProController* row) {
        auto* real = dynamic_cast<kplGui3dTavRowForceTimerProController*>(row);
        return real ? dynamic_cast<kplIGui3dTavRowRGBProController*>(real->embedded()) : nullptr;
    }
};

} // namespace

TEST_F(ColorLightTimerTest, EventLinesShowPackedRgbaCopiesAndStoreTheCopysColour) {
    light->set_UseHSL(true); // entries are RGBA whatever the light's form
    // The light reads 25650 as HSL, while the entry with the same text below must appear as (50,
    // 100, 0). That difference shows that the light's form is not applied to entries.
    ServerUInt(*light, 25650);
    kpl::Ruvo::SceneWeekTimerCollection timers;
    kpl::Ruvo::SceneWeekTimer* week = timers.AddTimerWeek("Evening", 5, true);
    week->AddEvent(7, 0, 0, 0x84, 0, "255");
    week->AddEvent(8, 0, 0, 0x84, 0, "25650");
    week->AddEvent(9, 0, 0, 0x84, 0, "abc");
    week->AddEvent(10, 0, 0, 0x84, 0, "0");
    light->SetTimers(&timers);
    // The controller is built after the timers are attached, so it finds the finished list.
    Make();
    tavtest::LogCapture log;

    kplGui3dTavTimerProController* panel = OpenWeek();
    ASSERT_NE(panel, nullptr);
    const auto lines = panel->lines();
    ASSERT_EQ(lines.size(), 4u) << "an entry that is no colour is listed and the rest follow";
    struct Shown {
        Color32 color;
        bool on;
    };
    // The third entry is not a number, so its copy falls back on what the light's own row shows;
    // the expected values are read from the row for that reason. The fourth is a valid 0, which is
    // black and off.
    const Shown shown[] = {{{255, 0, 0, 255}, true},
                           {{50, 100, 0, 255}, true},
                           {row->GetColor(), row->SwitchValue()},
                           {{0, 0, 0, 255}, false}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        kplIGui3dTavRowRGBProController* copy = CopyOf(lines[i]);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetColor(), shown[i].color);
        EXPECT_EQ(copy->SwitchValue(), shown[i].on);
    }
    EXPECT_GE(log.Count("Get : 255"), 1u) << "one line per listing";
    // The panel may list its entries more than once, so the counts are compared with each other:
    // both entries must be logged equally often.
    EXPECT_EQ(log.Count("Get : 255"), log.Count("Get : abc"));
    EXPECT_GE(log.Count("\"abc\""), 1u) << "one line names the entry";

    // the first line's value edited and left red: stored as the copy's opaque red
    panel->onEventEditValueCallback()(panel, lines[0]);
    ASSERT_FALSE(tav.timers.empty());
    // Looks the event up under the same five arguments it was added with, so the edit must replace
    // its value and leave its time alone. The text changes from 255 to 4278190335 because the
    // copy's colour is opaque.
    const auto stored = tav.timers.back()->GetEvent(7, 0, 0, 0x84, 0);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->value(), std::to_string(kOpaqueRed));
    EXPECT_EQ(log.Count("Save: " + std::to_string(kOpaqueRed)), 1u);
}

TEST_F(ColorLightTimerTest, ForcedTimerAndTimerCalendarRepliesAndAddedEntries) {
    // Green differs from the red and blue entries below, so a row that falls back on the light's
    // colour can be told apart from them.
    ServerUInt(*light, 0x0000FF00u); // green
    Make();
    kplGui3dTavForceTimerProController* panel = OpenForce(EEditMode::ForceTimer);
    ASSERT_NE(panel, nullptr);
    Reply("ForceTimer", "1500",
          {{"get", R"([{"startDate":"03/10/2030 08:00:00","endDate":"03/10/2030 10:00:00","value":"255"},)"
                   R"({"startDate":"03/11/2030 08:00:00","endDate":"03/11/2030 10:00:00","value":"abc"},)"
                   R"({"startDate":"03/12/2030 08:00:00","endDate":"03/12/2030 10:00:00","value":"16711680"}])"}});
    auto rows = panel->rows();
    // The entry with "abc" still gets its row, and the one after it is read as usual.
    ASSERT_EQ(rows.size(), 3u);
    // 16711680 is 0xFF0000, which fills the third byte and therefore gives blue.
    const Color32 colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->uiStyle(), EForceTimerRowStyle::StartEndDate);
        ASSERT_NE(CopyOf(rows[i]), nullptr);
        EXPECT_EQ(CopyOf(rows[i])->GetColor(), colors[i]) << "\"abc\" shows the light's current colour";
    }
    EXPECT_EQ(vnActuatorEditOptions::DateText(rows[0]->startDateTime()), "03/10/2030 08:00:00");
    EXPECT_EQ(vnActuatorEditOptions::DateText(rows[2]->endDateTime()), "03/12/2030 10:00:00");

    // an added entry shows the light's current colour
    Click(*panel->titleBar()->buttonRight()->item());
    // `rows` is a copy of the list made before the click, so it has to be fetched again to contain
    // the added entry.
    rows = panel->rows();
    ASSERT_EQ(rows.size(), 4u);
    ASSERT_NE(CopyOf(rows[3]), nullptr);
    EXPECT_EQ(CopyOf(rows[3])->GetColor(), Color32(0, 255, 0, 255));
    // Make would otherwise build the next controller while this one and its panel are still
    // attached to the light and the row.
    controller.reset();

    Make();
    panel = OpenForce(EEditMode::TimerCalendar);
    ASSERT_NE(panel, nullptr);
    Reply("TimerCalendar", "1500",
          {{"get", R"([{"startDate":"03/10/2030 08:00:00","endDate":"03/10/2030 10:00:00","value":"255"},)"
                   R"({"startDate":"03/11/2030 08:00:00","endDate":"03/11/2030 10:00:00","value":"0"}])"}});
    rows = panel->rows();
    ASSERT_EQ(rows.size(), 2u);
    // The reply has the same fields as for the forced timer, end date included, but the calendar's
    // rows use the style with a start date alone.
    for (auto* r : rows) EXPECT_EQ(r->uiStyle(), EForceTimerRowStyle::StartDate);
}
