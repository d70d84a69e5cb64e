// Headless screens of the value controls on a started GUI system with the real Tav skin
// at 1080 x 1920, compared with their reviewed references: a slider at 30 % with its
// two track colours, the 3 x 4 numeric pad and the colour picker with its handle at hue
// 0.25 over twelve coloured swatches.
#include "tests/toolkit/PanelsTestSupport.h"

#include "toolkit/core/HSBColor.h"
#include "toolkit/panels/kplGui3dColorPro.h"
#include "toolkit/panels/kplGui3dNumericPadPro.h"
#include "toolkit/panels/kplGui3dSliderPro.h"

using namespace toolkit_test;

namespace {

class ScreenshotValueControlsTest : public PanelsScreenTest {
protected:
    void SetUp() override {
        PanelsScreenTest::SetUp();
        if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    }
};

} // namespace

TEST_F(ScreenshotValueControlsTest, SliderAtThirtyPercent) {
    auto& slider = Make<kplGui3dSliderPro>("slider");
    Place(*slider.item(), -0.45f, 0.1f, 0.9f, 0.12f);
    slider.Update();
    slider.SetPosition(0.3f);
    CheckControl(*slider.item(), "panels_slider.png");
}

TEST_F(ScreenshotValueControlsTest, NumericPad) {
    auto& pad = Make<kplGui3dNumericPadPro>("pad");
    Place(*pad.item(), -0.45f, 0.6f, 0.9f, 1.2f);
    pad.Update();
    CheckControl(*pad.item(), "panels_numeric_pad.png");
}

TEST_F(ScreenshotValueControlsTest, ColorPickerWithItsSwatches) {
    auto& picker = Make<kplGui3dColorPro>("picker");
    Place(*picker.item(), -0.45f, 0.6f, 0.9f, 1.2f);
    picker.Update();
    for (int i = 0; i < 12; ++i) picker.SetPresetColor(i, HSBColor(i / 12.0f, 0.8f, 0.9f).ToColor());
    picker.SetHSB(0.25f, 1, 1);
    CheckControl(*picker.item(), "panels_color_picker.png");
}
