// The HUE group and lamp controllers on the factory's HUE row, pop-up and picker with
// the twelve scene presets: the three parts in both directions, the power request
// without a power part, the pop-up's brightness handle by style, the edit modes, the
// lamp's light type, and the handlers Destroy leaves.
#include "tests/controllers/setpoints/ColorLightTestSupport.h"

#include "controllers/setpoints/hueGroupMVController.h"
#include "controllers/setpoints/hueLightMVController.h"
#include "engine/World.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "widgets/entry/kplGui3dTavRGBProController.h"
#include "widgets/values/kplGui3dTavColorLightRow.h"
#include "widgets/values/kplGui3dTavRowHUEProController.h"

#include <gtest/gtest.h>

using namespace controllers_test;
using engine::Color;
using engine::Color32;

namespace {

// Fixture for one HUE group with its three parts, each a separate node with its own reference.
// Tests set server values and part pointers first and call Make() last, because the controller is
// built from what the nodes hold at that moment. After that, Release, Toggle and Open raise the
// row's own events by hand, and the tests read the outcome in two places: parameter writes through
// WritesOf and `tav.nodeValues`, plugin requests in `written`.
class HueControllerTest : public ColorLightTest {
protected:
    void SetUp() override {
        ColorLightTest::SetUp();
        group.reference = "1700";
        group.name = "Living room lamps";
        power.reference = "1701";
        intensity.reference = "1702";
        intensity.max = 1;
        color.reference = "1703";
        group.virtualPower = &power;
        group.intensity = &intensity;
        group.color = &color;
        row = NewHUERow("Living room lamps");
    }
    void TearDown() override {
        // The controller was given raw pointers to the row, the nodes and the client, so it ends
        // before the base fixture takes its scene down.
        controller.reset();
        ColorLightTest::TearDown();
    }
    // The new controller is constructed before the assignment drops the old one. A test that
    // builds twice therefore resets `controller` first, or two controllers would briefly share the
    // row.
    hueGroupMVController& Make() {
        controller = std::make_unique<hueGroupMVController>(&group, &tav, row, &resources, std::nullopt, false,
                                                            &sceneController);
        return *controller;
    }
    // The cast is to a reference, so a row of another class throws std::bad_cast instead of giving
    // a null to check.
    kplGui3dTavColorLightRow& Parts() { return dynamic_cast<kplGui3dTavRowHUEProController&>(*row).colorLightRow(); }
    // The slider moved to `value` (0..100) and its handle released.
    void Release(float value) {
        kplIGui3dSliderProController* slider = Parts().slider();
        // Moving the slider is only half of the gesture; the tests expect the write when the
        // handle's up event is raised below.
        slider->SetValue(value);
        kplIGui3dButtonProController* handle = slider->handler();
        handle->onUpCallback()(handle);
    }
    // The state is set before the event is raised, because the event carries only the row and not
    // the new state.
    void Toggle(bool on) {
        row->SetSwitchState(on);
        row->onSwitchChangeValue()(row);
    }
    // Needs a controller from Make(). The frame lets the pop-up come up before it is read; the
    // result is null when the pop-up is not this picker class, so callers assert on it.
    kplGui3dTavRGBProController* Open() {
        row->onColorPopUpClick()(row);
        Frames(1);
        return dynamic_cast<kplGui3dTavRGBProController*>(controller->rgbPopUp());
    }

    SG::HUEGroup group{&scene};
    SG::Switch power{&scene};
    SG::Slider intensity{&scene};
    SG::RGBLight color{&scene};
    kplIGui3dTavRowHUEProController* row = nullptr;
    std::unique_ptr<hueGroupMVController> controller;
};

} // namespace

TEST_F(HueControllerTest, ServerValuesOfThePartsComposeTheRow) {
    // values read before the page was built are shown composed from the start
    ServerFloat(intensity, 0.25f);
    ServerUInt(color, 0x0000FF00u);
    ServerByte(power, 1);
    Make();
    // The colour word has red in its lowest byte, so 0x0000FF00 is full green. Scaled by the
    // intensity, 0.25 * 255 = 63.75, which rounds to 64; alpha stays 0.
    EXPECT_EQ(row->GetColor(), Color32(0, 64, 0, 0));
    EXPECT_TRUE(row->SwitchValue());
    EXPECT_EQ(row->lightType(), HueLightType::RGB);

    ServerFloat(intensity, 0.5f);
    ServerUInt(color, 255);
    // 255 is full red, and 0.5 * 255 = 127.5 rounds up to 128. The slider follows the rounded
    // byte, 128 / 255 * 100 = 50.196, while the number shows 50.
    EXPECT_EQ(row->GetColor(), Color32(128, 0, 0, 0));
    EXPECT_NEAR(Parts().slider()->value(), 128.f / 255 * 100, 1e-3);
    EXPECT_EQ(Parts().number()->text(), "50");
    EXPECT_TRUE(row->SwitchValue());

    ServerByte(power, 0); // the switch alone moves only the button
    EXPECT_FALSE(row->SwitchValue());
    EXPECT_EQ(row->GetColor(), Color32(128, 0, 0, 0));
    // Power goes back on so that the off state expected further down can come only from the black
    // colour.
    ServerByte(power, 1);

    ServerFloat(intensity, 0);
    ServerUInt(color, 255);
    EXPECT_EQ(row->GetColor(), Color32(0, 0, 0, 0));
    EXPECT_FALSE(row->SwitchValue()) << "black with alpha 0 turns the button off";
    // Values from the server must not be echoed back as writes.
    EXPECT_TRUE(tav.nodeValues.empty());
}

// Starts from full red at full intensity with the power on, then drives each part from the row and
// checks that only that part's parameter is written. The steps build on each other: the write
// counts for the slider carry over into the pop-up step.
TEST_F(HueControllerTest, TheRowWritesItsParts) {
    ServerByte(power, 1);
    ServerFloat(intensity, 1);
    ServerUInt(color, 255);
    Make();

    // the switch: its parameter, the bar until the answer
    Toggle(false);
    EXPECT_EQ(WritesOf("1701"), std::vector<std::string>{"0"});
    EXPECT_TRUE(row->isFeedbackBarVisible());
    ServerByte(power, 0);
    EXPECT_FALSE(row->isFeedbackBarVisible());
    // Parameter writes do not show up in `written`, which stays empty here although the switch has
    // just sent one.
    EXPECT_TRUE(written.empty());

    // the slider released at 37: 94 / 255; at the held value nothing
    Release(37);
    const std::vector<std::string> writes = WritesOf("1702");
    ASSERT_EQ(writes.size(), 1u);
    // 37 * 255 / 100 = 94.35 is rounded to the byte 94, so 94 / 255 = 0.3686 is sent and not 0.37.
    EXPECT_FLOAT_EQ(std::stof(writes[0]), 94.f / 255);
    // No server answer has been played in, so the node takes the new value at the moment of
    // writing. That is why the second release at 37 finds nothing to send.
    EXPECT_FLOAT_EQ(intensity.value(), 94.f / 255);
    Release(37);
    EXPECT_EQ(WritesOf("1702").size(), 1u);

    // the picker: (0.5, 0.25, 1.0) is 16727935 (hex FF3F7F) on the colour part
    kplGui3dTavRGBProController* picker = Open();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->useHsl());
    Release(60); // the row's slider does nothing while the pop-up is open
    EXPECT_EQ(WritesOf("1702").size(), 1u);
    // Here the bytes are cut, not rounded: 0.5 * 255 = 127.5 gives 7F and 0.25 * 255 = 63.75 gives
    // 3F, with blue FF on top. The picker's alpha of 1 is left out of the word.
    picker->onMouseUpCallback()(picker, Color(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(WritesOf("1703"), std::vector<std::string>{"16727935"});

    // a stored preset keeps the colour the picker stored, brightness included
    picker->onColorPresetChangeCallback()(picker, 2, Color(0.5f, 0, 0, 1));
    EXPECT_EQ(Preset(2).value(), 0xFF00007Fu);
    EXPECT_EQ(WritesOf("900003"), std::vector<std::string>{std::to_string(0xFF00007Fu)});
}

TEST_F(HueControllerTest, WithoutAPowerPartThePowerRequestNamesTheColourPart) {
    group.virtualPower = nullptr;
    Make();
    Toggle(false);
    // With no power parameter to write, the change leaves as a plugin request that carries the
    // colour part's reference. No node value is written and no feedback bar is raised.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].plugin, "rgblight");
    EXPECT_EQ(written[0].receiver, "TAV_Logic");
    EXPECT_EQ(written[0].componentReference, "1703");
    EXPECT_EQ(Parameter(written[0], "switchValue"), "False");
    EXPECT_FALSE(row->isFeedbackBarVisible());
    EXPECT_TRUE(tav.nodeValues.empty());

    // The first controller was built with the colour part, so it ends before that part is detached
    // from the group.
    controller.reset();
    written.clear();
    group.color = nullptr; // neither part: only the row toggles
    Make();
    Toggle(true);
    EXPECT_TRUE(written.empty());
    EXPECT_TRUE(tav.nodeValues.empty());
}

TEST_F(HueControllerTest, ThePopUpsBrightnessHandleOnlyInMapStyle) {
    ServerFloat(intensity, 0.6f);
    ServerUInt(color, 255);
    // Each pass builds a fresh controller on the same row, with the style set before Make().
    for (const bool map : {true, false}) {
        SCOPED_TRACE(map ? "map" : "list");
        scene.isGuiMapStyle = map;
        Make();
        kplGui3dTavRGBProController* picker = Open();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->withBrightness(), map);
        if (map) {
            EXPECT_NEAR(picker->brightnessHandler()->position(), row->Brightness(), 1e-3);
        }
        EXPECT_FLOAT_EQ(Depth(*controller->popUp()), -1.f);
        EXPECT_EQ(PresetHandlers(), 12u);
        controller->popUp()->ClosePopUp(true);
        Frames(2);
        EXPECT_FALSE(PopUpLayerShown());
        // Closing must also release the handlers on the scene's presets; otherwise the second pass
        // would count more than twelve.
        EXPECT_EQ(PresetHandlers(), 0u);
        controller.reset();
    }
    scene.isGuiMapStyle = false;
}

TEST_F(HueControllerTest, TimerModesOnlyLockTheRow) {
    Make();
    for (const EEditMode mode : {EEditMode::Timer, EEditMode::ForceTimer, EEditMode::TimerCalendar}) {
        SCOPED_TRACE(ToString(mode));
        vnUtility::set_editMode(mode);
        // No frame runs in between, so the row has to change within the set_editMode call itself.
        EXPECT_TRUE(row->isTimerMode());
        // Counting the world's objects before and after catches any panel or pop-up, whatever its
        // class or name.
        const std::size_t objects = engine::World::current().objects().size();
        controller->onBuildOptions();
        Frames(1);
        EXPECT_EQ(engine::World::current().objects().size(), objects) << "nothing opens";
        EXPECT_TRUE(written.empty());
    }
}

TEST_F(HueControllerTest, ALampsTypeDecidesTheColourButton) {
    struct Case {
        SG::HUELightType type;
        HueLightType shown;
    };
    const Case cases[] = {{SG::HUELightType::White, HueLightType::White},
                          {SG::HUELightType::Unknown, HueLightType::RGB},
                          {SG::HUELightType::RGB, HueLightType::RGB}};
    ServerFloat(intensity, 0.7f);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The lamp is declared before its controller, so it outlives it at the end of each pass.
        SG::HUELight lamp{&scene};
        lamp.reference = "1800";
        lamp.intensity = &intensity;
        lamp.lightType = c.type;
        kplIGui3dTavRowHUEProController* lampRow = NewHUERow("Lamp");
        hueLightMVController lampController(&lamp, &tav, lampRow, &resources, std::nullopt, false, nullptr);
        EXPECT_EQ(lampController.HUELightNode(), &lamp);
        EXPECT_EQ(lampController.HUEGroupNode(), nullptr);
        EXPECT_EQ(lampRow->lightType(), c.shown);
        auto& parts = dynamic_cast<kplGui3dTavRowHUEProController&>(*lampRow).colorLightRow();
        EXPECT_EQ(parts.color()->item()->isActive(), c.shown == HueLightType::RGB);
        // 0.7 * 255 = 178.5 may land on 178 or 179, which is 69.8 or 70.2 on the slider; the
        // tolerance accepts both.
        EXPECT_NEAR(parts.slider()->value(), 70, 0.5) << "the intensity read before, without a colour part";
    }
}

TEST_F(HueControllerTest, DestroyLeavesNoHandlerAnywhere) {
    // These two events are shared beyond this test and may already have handlers, so their counts
    // are compared with a baseline. The nodes and the row are expected to drop to 0.
    const std::size_t editModes = vnUtility::onChangeEditMode().Count();
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    // A handler of the test's own on one preset. It must survive Destroy, which shows that the
    // controller removes only its own connections.
    int third = 0;
    kpl::ScopedConnection recorder =
        Preset(4).onValueChangeCallback().Connect([&third](SG::Base*, SG::EChanger) { ++third; });
    Make();
    // The pop-up is opened first so that the picker's preset handlers exist and have to be removed
    // too.
    ASSERT_NE(Open(), nullptr);
    controller->Destroy();
    // The second call must do nothing harmful, as Destroy may be reached twice.
    controller->Destroy();
    Frames(1);
    EXPECT_EQ(power.onValueChangeCallback().Count() + intensity.onValueChangeCallback().Count() +
                  color.onValueChangeCallback().Count() + group.onGuiBehaviourChangeCallback().Count(),
              0u);
    EXPECT_EQ(PresetHandlers(), 1u);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editModes);
    EXPECT_EQ(vnISceneController::onReloadScene().Count(), reloads);
    EXPECT_EQ(row->onColorPopUpClick().Count() + row->onBrightnessValueChange().Count() +
                  row->onSwitchChangeValue().Count() + row->onClickComponentCallback().Count(),
              0u);
    ServerUInt(Preset(4), 1);
    EXPECT_EQ(third, 1);
    // Raised with no expectation: a handler left behind would still run here on the destroyed
    // controller.
    vnISceneController::onReloadScene()();
}
