// The slider and shutter controllers on stand-in rows: the value scales both ways, what a
// release or a tap sends, the server's values, the empty range, the icon the slider
// needs, the numeric pad's depth on map pages, the slider values inside the week-timer
// editor, and the shutter's event editor width.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/controllers/actuators/FakeValueRows.h"

#include "controllers/actuators/shutterMVController.h"
#include "controllers/actuators/sliderMVController.h"
#include "core/kplException.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <gtest/gtest.h>

using namespace controllers_test;

namespace {

class ValueControllersTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        vnFactory::InstallCreateSlider(CreateFake<FakeSliderRow, kplIGui3dTavRowSliderProController>);
        vnFactory::InstallCreateShutter(CreateFake<FakeShutterRow, kplIGui3dTavRowShutterProController>);
        slider.reference = "21";
        // The slider controller throws when its node has no icon, so each test starts with one.
        slider.icons.emplace_back();
        shutter.reference = "22";
        sliderRow = static_cast<FakeSliderRowController*>(
            CreateFake<FakeSliderRow, kplIGui3dTavRowSliderProController>("slider").get());
        shutterRow = static_cast<FakeShutterRowController*>(
            CreateFake<FakeShutterRow, kplIGui3dTavRowShutterProController>("shutter").get());
    }
    void TearDown() override {
        // The controllers go while the nodes, the rows and tav still exist. The creators are
        // cleared after them because the factory's installed functions are static and would carry
        // over into later tests.
        sliderController.reset();
        shutterController.reset();
        vnFactory::InstallCreateSlider({});
        vnFactory::InstallCreateShutter({});
        ActuatorTest::TearDown();
    }
    sliderMVController& MakeSlider(float min, float max) {
        slider.min = min;
        slider.max = max;
        // The new controller is built before the assignment drops the old one. A test that makes a
        // second slider controller resets the first, otherwise both would listen to the same node
        // and row for a moment.
        sliderController = std::make_unique<sliderMVController>(&slider, &tav, sliderRow, nullptr, nullptr);
        return *sliderController;
    }
    shutterMVController& MakeShutter() {
        shutterController = std::make_unique<shutterMVController>(&shutter, &tav, shutterRow, nullptr);
        return *shutterController;
    }
    // v is the node's fraction, not a value of the min..max range. The parameter 21 matches the
    // slider's reference.
    void SliderServer(float v) {
        kpl::Ruvo::Frame f;
        f.SetFrameScope(Scope::Response);
        f.SetParameterID(21);
        f.SetAsFloat(v);
        slider.SetValue(f);
    }
    void ShutterServer(std::uint8_t v) { shutter.SetValue(scene_test::MakeFrame(22, Scope::Response, v)); }
    // The text is parsed back to a number so that the comparisons do not depend on how many digits
    // were written.
    float Sent(std::size_t i) const { return std::stof(tav.nodeValues.at(i).text); }

    SG::Slider slider{&scene};
    SG::Shutter shutter{&scene};
    FakeSliderRowController* sliderRow = nullptr;
    FakeShutterRowController* shutterRow = nullptr;
    std::unique_ptr<sliderMVController> sliderController;
    std::unique_ptr<shutterMVController> shutterController;
};

} // namespace

TEST_F(ValueControllersTest, SliderValuesMoveBetweenTheNodesFractionAndItsRange) {
    struct Case {
        float min, max;
        float server, shown;
        float release, sent;
    };
    // Shown is min + server * (max - min), held inside the range: 20 + 1.5 * 100 = 170 shows 120,
    // and 20 - 0.2 * 100 = 0 shows 20. Sent is (release - min) / (max - min): 70 in 20..120 gives
    // 50 / 100 = 0.5.
    const Case cases[] = {
        {0, 100, 0.5f, 50, 75, 0.75f},
        {20, 120, 1.5f, 120, 70, 0.5f},
        {20, 120, -0.2f, 20, 120, 1.0f},
    };
    for (const Case& c : cases) {
        tav.nodeValues.clear();
        MakeSlider(c.min, c.max);
        SliderServer(c.server);
        EXPECT_FLOAT_EQ(sliderRow->value(), c.shown) << c.min << ".." << c.max;
        EXPECT_TRUE(tav.nodeValues.empty()) << "a server value sends nothing";
        // Each release differs from the fraction the server just gave, so the node takes it as a
        // change and sends it.
        sliderRow->Release(c.release);
        ASSERT_EQ(tav.nodeValues.size(), 1u);
        EXPECT_FLOAT_EQ(Sent(0), c.sent);
        EXPECT_TRUE(sliderRow->feedbackBar);
        sliderRow->Release(c.release); // the value held: nothing more
        EXPECT_EQ(tav.nodeValues.size(), 1u);
        // Dropped before the next round, so that only one controller at a time answers the row's
        // release.
        sliderController.reset();
    }
}

TEST_F(ValueControllersTest, AnEmptySliderRangeSendsNothingAndLogsOneLine) {
    MakeSlider(50, 50);
    tavtest::LogCapture log;
    // With min and max both 50 the fraction would be 0 / 0, so the release has to stop before it
    // reaches the node. The capture starts after construction and counts the release's line only.
    sliderRow->Release(50);
    EXPECT_TRUE(tav.nodeValues.empty());
    EXPECT_EQ(log.Count("range is empty"), 1u);
}

// A constructor that throws never gets its destructor run, so whatever it had registered must be
// taken back on the way out. The edit-mode callback is shared by the whole program and is compared
// with its earlier count; the node's and the row's must be at zero.
TEST_F(ValueControllersTest, ASliderWithoutIconFailsAndLeavesNoHandler) {
    slider.icons.clear();
    const std::size_t editMode = vnUtility::onChangeEditMode().Count();
    EXPECT_THROW(MakeSlider(0, 1), kpl::kplException);
    EXPECT_EQ(vnUtility::onChangeEditMode().Count(), editMode);
    EXPECT_EQ(slider.onValueChangeCallback().Count(), 0u);
    EXPECT_EQ(slider.onGuiBehaviourChangeCallback().Count(), 0u);
    EXPECT_EQ(slider.onTimerChangeCallback().Count(), 0u);
    EXPECT_EQ(sliderRow->onSliderUpCallback().Count(), 0u);
    EXPECT_EQ(sliderRow->onClickComponentCallback().Count(), 0u);
}

TEST_F(ValueControllersTest, TheNumericPadOpensInFrontOfMapPagesAndTheSuffixFollowsNoLabel) {
    slider.suffix = "%";
    MakeSlider(0, 100);
    EXPECT_FLOAT_EQ(sliderRow->zHeigthNumericPad(), -0.2f);
    EXPECT_EQ(sliderRow->suffix(), "%");
    sliderController.reset();

    scene.isGuiMapStyle = true;
    slider.noLabel = true;
    // Both controllers use the same row, which still carries the first one's suffix. Clearing it
    // shows that the second controller writes none when noLabel is set.
    sliderRow->set_suffix("");
    MakeSlider(0, 100);
    EXPECT_FLOAT_EQ(sliderRow->zHeigthNumericPad(), -2.0f);
    EXPECT_EQ(sliderRow->suffix(), "");
}

// Timer events use another scale than the node: value / max, with min left out. Stored 0.5 shows
// 0.5 * 120 = 60, where the node's scale would give 70; an edited 70 is stored as 70 / 120 =
// 0.5833333, where the node's scale would give 0.5.
TEST_F(ValueControllersTest, SliderTimerEventsStoreTheValueOverMax) {
    kpl::Ruvo::SceneWeekTimerCollection timers;
    timers.AddTimerWeek("Blinds", 5, true)->AddEvent(8, 0, 0, 0x81, 0, "0.5");
    timers.GetTimerWeekByIndex(0)->AddEvent(9, 0, 0, 0x81, 0, "abc");
    slider.SetTimers(&timers);
    MakeSlider(20, 120);
    vnUtility::set_editMode(EEditMode::Timer);
    sliderController->options().onBuildOptions();
    auto* panel = dynamic_cast<FakeTimerPanelController*>(sliderController->options().timerPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->lines.size(), 2u);
    EXPECT_EQ(panel->lines[0]->GetValue(), "60") << "0.5 x max";
    EXPECT_TRUE(panel->lines[1]->copy.empty()) << "no number: no copy";

    panel->lines[0]->copy.sliderRow->SetValue(70);
    panel->EditValue(*panel->lines[0]);
    ASSERT_EQ(tav.timers.size(), 1u);
    // Found with the same arguments the event was added with: editing the value leaves its time
    // and days alone.
    const auto stored = tav.timers[0]->GetEvent(8, 0, 0, 0x81, 0);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->value(), "0.5833333");
}

TEST_F(ValueControllersTest, ShutterTapsSendCommandsOnlyOnChangeUnlessTheNodeHasNoCache) {
    // The value arrives before the controller exists, so the row can only have it from
    // construction.
    ShutterServer(1);
    MakeShutter();
    EXPECT_EQ(shutterRow->GetValue(), 1);
    shutterRow->Tap(3);
    ASSERT_EQ(tav.nodeValues.size(), 1u);
    EXPECT_EQ(tav.nodeValues[0].text, "3");
    EXPECT_TRUE(shutterRow->feedbackBar);
    shutterRow->Tap(3);
    EXPECT_EQ(tav.nodeValues.size(), 1u);
    // Without the cache the held 3 no longer blocks a repeat, so both taps are sent and the count
    // goes from 1 to 3.
    shutter.withoutCache = true;
    shutterRow->Tap(3);
    shutterRow->Tap(3);
    ASSERT_EQ(tav.nodeValues.size(), 3u);
    EXPECT_EQ(tav.nodeValues[2].text, "3");
}

TEST_F(ValueControllersTest, ServerCommandsSelectTheirButtonAndOtherValuesOnlyMoveTheBar) {
    MakeShutter();
    shutterRow->Tap(3);
    EXPECT_TRUE(shutterRow->feedbackBar);
    ShutterServer(2);
    EXPECT_EQ(shutterRow->GetValue(), 2);
    EXPECT_FALSE(shutterRow->feedbackBar);
    for (std::uint8_t other : {0, 4}) {
        // Raised by hand, because the answer before has lowered it and a real tap would add
        // another write. Values 0 and 4 match no button: the row keeps 2, but the wait for the
        // server still ends.
        shutterRow->feedbackBar = true;
        ShutterServer(other);
        EXPECT_EQ(shutterRow->GetValue(), 2) << int(other);
        EXPECT_FALSE(shutterRow->feedbackBar) << int(other);
    }
    EXPECT_EQ(tav.nodeValues.size(), 1u);
}

TEST_F(ValueControllersTest, TheShuttersEventEditorIsAsWideAsTheMainCamerasView) {
    MakeShutter();
    // The two widths must differ for this test to tell them apart: the panel follows the app width
    // of 0.5, its event editor the main camera's view.
    vnScreen::SetAppWidth(0.5f, false); // narrower than the camera's view
    vnUtility::set_editMode(EEditMode::Timer);
    shutterController->options().onBuildOptions();
    auto* panel = dynamic_cast<FakeTimerPanelController*>(shutterController->options().timerPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->editor, nullptr);
    EXPECT_NEAR(panel->editor->item()->size().x, kpl::Stage::Gui::System::mainCamera()->worldViewDelta().x, 1e-5f);
    EXPECT_NEAR(panel->item()->size().x, 0.5f, 1e-5f);
}
