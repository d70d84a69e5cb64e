// The HUE light row: its start values, setColor keeping the brightness apart (slider not
// rounded, shade alpha, the hue at full brightness), the number rounding halves to even,
// the numeric pad's entry taken as entered, the light type and the disabled slider.
#include "tests/widgets/values/ColorRowTestSupport.h"

#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/values/HueLightType.h"
#include "widgets/values/kplGui3dTavHUERowPro.h"

#include <vector>

using namespace widgets_test;
using engine::Color32;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class HUERowTest : public ColorRowFixture {
protected:
    kplGui3dTavRowHUEProController& NewRow(EStyle style = EStyle::RowStyle) {
        const float R = RowH();
        auto& shell = style == EStyle::RowStyle ? MakeRow<kplGui3dTavHUERowPro>("hue", 1.0f, 2 * R, style, -0.5f, 0.6f)
                                                : MakeRow<kplGui3dTavHUERowPro>("hue", 2 * R, 2 * R, style, -R, 0.6f);
        auto& row = shell.controller();
        row.onBrightnessValueChange() += [this](kplIGui3dTavRowHUEProController*) { ++brightnessEvents; };
        row.onSwitchChangeValue() += [this](kplIGui3dTavRowHUEProController*) { ++otherEvents; };
        row.onColorPopUpClick() += [this](kplIGui3dTavRowHUEProController*) { ++otherEvents; };
        return row;
    }
    static kplGui3dTavColorLightRow& Parts(kplGui3dTavRowHUEProController& row) { return row.colorLightRow(); }
    static std::string Number(kplGui3dTavRowHUEProController& row) { return Parts(row).number()->text(); }
    static kplIGui3dSliderProController& Slider(kplGui3dTavRowHUEProController& row) { return *Parts(row).slider(); }
    static kplIGui3dItem& Color(kplGui3dTavRowHUEProController& row) { return *Parts(row).color()->item(); }
    static Color32 ButtonColor(kplGui3dTavRowHUEProController& row) { return Color32(Color(row).mesh()->color()); }

    int brightnessEvents = 0;
    int otherEvents = 0;
};

} // namespace

TEST_F(HUERowTest, StartsOffInWhiteWithAnOpaqueShade) {
    StartPanels();
    auto& row = NewRow();
    EXPECT_FALSE(row.SwitchValue());
    EXPECT_EQ("0", Number(row));
    EXPECT_EQ(Color32(255, 255, 255, 255), row.GetColor());
    EXPECT_EQ(HueLightType::RGB, row.lightType());
    EXPECT_FLOAT_EQ(1, row.Brightness());
}

TEST_F(HUERowTest, SetColorKeepsTheBrightnessApartFromTheHue) {
    StartPanels();
    auto& row = NewRow();
    row.setColor({128, 0, 0, 0}, false);
    EXPECT_TRUE(row.SwitchValue());
    EXPECT_NEAR(50.196f, Slider(row).value(), 1e-3);
    EXPECT_EQ("50", Number(row));
    EXPECT_NEAR(0.502f, row.Brightness(), 1e-3);
    EXPECT_EQ(Color32(255, 0, 0, 255), ButtonColor(row));
    EXPECT_EQ(Color32(128, 0, 0, 0), row.GetColor());
    row.setColor({128, 0, 0, 0}, true);
    EXPECT_EQ(Color32(255, 0, 0, 255), row.GetColor());

    row.setColor({0, 0, 0, 0}, false);
    EXPECT_FALSE(row.SwitchValue());
    EXPECT_FLOAT_EQ(0, Slider(row).value());
    EXPECT_EQ("0", Number(row));
    EXPECT_FLOAT_EQ(0, row.Brightness());
    EXPECT_EQ(Color32(255, 255, 255, 255), ButtonColor(row)); // black shows white
    EXPECT_EQ(0, brightnessEvents + otherEvents);
}

TEST_F(HUERowTest, TheNumberRoundsHalvesToEvenAndTheSliderLeavesTheShadeAlone) {
    StartPanels();
    auto& row = NewRow();
    row.setColor({0, 0, 255, 255}, false);
    struct Case {
        float value;
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{{62.5f, "62"}, {63.5f, "64"}, {37.4f, "37"}, {99.6f, "100"}}) {
        SCOPED_TRACE(c.value);
        Slider(row).SetValue(c.value);
        EXPECT_EQ(c.shown, Number(row));
    }
    Slider(row).SetValue(62.5f);
    EXPECT_FLOAT_EQ(1, row.Brightness()); // the brightness of the colour last given
    const Color32 shown = row.getBrightness();
    EXPECT_EQ(Color32(0, 0, 159, 255), shown); // the blue at 0.625 (159.375)
    EXPECT_EQ(0, brightnessEvents);
}

TEST_F(HUERowTest, APadEntryGoesToTheSliderAsEnteredAndRaisesTheReleaseOnce) {
    StartPanels();
    auto& row = NewRow();
    Frames(1);
    struct Case {
        std::optional<double> entry;
        float value;
        const char* shown;
    };
    const std::vector<Case> cases{{37.5, 37.5f, "38"}, {150, 100, "100"}, {std::nullopt, 100, "100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        LongPress(Slider(row));
        ASSERT_NE(nullptr, Pad());
        brightnessEvents = 0;
        SavePad(c.entry);
        EXPECT_EQ(nullptr, Pad());
        EXPECT_FLOAT_EQ(c.value, Slider(row).value());
        EXPECT_EQ(c.shown, Number(row));
        EXPECT_EQ(1, brightnessEvents);
    }
}

TEST_F(HUERowTest, AWhiteLightShowsNoColourButtonInAnyStyle) {
    StartPanels();
    for (EStyle style : {EStyle::RowStyle, EStyle::IconStyle}) {
        SCOPED_TRACE(ToString(style));
        auto& row = NewRow(style);
        row.set_lightType(HueLightType::White);
        row.Update();
        EXPECT_FALSE(Color(row).isActive());
        row.set_lightType(HueLightType::RGB);
        row.Update();
        EXPECT_TRUE(Color(row).isActive());
    }
}

TEST_F(HUERowTest, ADisabledRowDimsItsWholeSliderAndLocksIt) {
    StartPanels();
    auto& row = NewRow();
    Frames(1);
    const float f = Skin().disableFactor();
    const engine::Color fill = Slider(row).filledAreaColor();
    row.set_IsDisable(true);
    EXPECT_NEAR(1 - f, Slider(row).item()->transparency(), 1e-5);
    EXPECT_NEAR(1 - f, Color(row).transparency(), 1e-5);
    EXPECT_EQ(fill, Slider(row).filledAreaColor()); // the fill is not touched
    EXPECT_FALSE(Slider(row).handler()->item()->isInteractive());
    row.set_isTimerMode(true);
    row.set_IsDisable(false);
    EXPECT_FLOAT_EQ(0, Slider(row).item()->transparency());
    EXPECT_FALSE(Slider(row).handler()->item()->isInteractive()); // timer mode holds it
    row.set_isTimerMode(false);
    EXPECT_TRUE(Slider(row).handler()->item()->isInteractive());
}

// The number in the upper band, anchored at its upper right, at 0.3 of the row height,
// ending at the colour button's left edge, in a white light's row and in a colour light's.
TEST_F(HUERowTest, TheNumberEndsAtTheColourButtonInTheUpperBand) {
    StartPanels();
    for (const HueLightType type : {HueLightType::White, HueLightType::RGB}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto& row = NewRow();
        row.set_lightType(type);
        Parts(row).SetNumber("70");
        row.Update();
        Frames(1);
        kplGui3dMeshText& number = *Parts(row).number();
        EXPECT_EQ(engine::TextAnchor::UpperRight, number.anchor());
        EXPECT_NEAR(0.3f * vnUtility::CalculateHeightRow(0), number.fontSize(), 1e-5);
        EXPECT_NEAR(row.item()->size().y * 0.5f, number.containerSize().y, 1e-5);
        EXPECT_LT(number.textBounds().max().x, Color(row).bounds().min().x + 1e-4f);
    }
}

// A name longer than the room left of the number wraps before it: run on, it went under
// the number and the colour button.
TEST_F(HUERowTest, ALongNameEndsBeforeTheNumber) {
    StartPanels();
    auto& row = NewRow();
    row.baseItemRow()->set_label("Lounge lamps by the long window seat");
    Parts(row).SetNumber("50");
    row.Update();
    Frames(1);
    kplIGui3dMeshText& label = *row.text();
    kplGui3dMeshText& number = *Parts(row).number();
    EXPECT_NE(std::string::npos, label.OverflowText().find('\n')) << label.OverflowText();
    EXPECT_LT(label.textBounds().max().x, number.textBounds().min().x);
}
