// The RGB colour-light row: its start values, setColor in both forms (raising nothing), a
// scripted drag of the brightness handle and its release, the numeric pad (held to
// 0..100, an entry that is not a number, none outside row style, none twice, none without
// a pad creator, and a pad that goes with its row), the taps in each style and in timer
// mode, and the disabled look.
#include "tests/widgets/values/ColorRowTestSupport.h"

#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "widgets/values/kplGui3dTavRGBRowPro.h"

#include <vector>

using namespace widgets_test;
using engine::Color32;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

class RGBRowTest : public ColorRowFixture {
protected:
    kplGui3dTavRowRGBProController& NewRow(EStyle style = EStyle::RowStyle) {
        const float R = RowH();
        auto& shell = style == EStyle::RowStyle ? MakeRow<kplGui3dTavRGBRowPro>("rgb", 1.0f, 2 * R, style, -0.5f, 0.6f)
                                                : MakeRow<kplGui3dTavRGBRowPro>("rgb", 2 * R, 2 * R, style, -R, 0.6f);
        m_shell = &shell;
        auto& row = shell.controller();
        row.onSwitchChangeValue() += [this](kplIGui3dTavRowRGBProController*) { events.push_back("switch"); };
        row.onColorPopUpClick() += [this](kplIGui3dTavRowRGBProController*) { events.push_back("popup"); };
        row.onBrightnessValueChange() += [this](kplIGui3dTavRowRGBProController*) { events.push_back("brightness"); };
        row.onClickComponentCallback() += [this] { events.push_back("component"); };
        return row;
    }
    static kplGui3dTavColorLightRow& Parts(kplGui3dTavRowRGBProController& row) { return row.colorLightRow(); }
    static std::string Number(kplGui3dTavRowRGBProController& row) { return Parts(row).number()->text(); }
    static kplIGui3dSliderProController& Slider(kplGui3dTavRowRGBProController& row) { return *Parts(row).slider(); }
    static kplIGui3dItem& Color(kplGui3dTavRowRGBProController& row) { return *Parts(row).color()->item(); }
    static kplIGui3dItem& Switch(kplGui3dTavRowRGBProController& row) { return *Parts(row).switchButton()->item(); }
    void Tap(kplIGui3dItem& item) {
        Script(At(1) + " click " + Px(item) + "\n");
        Frames(3);
    }
    void Hold(kplIGui3dItem& item) {
        Script(At(1) + " mouse down 0 " + Px(item) + "\n" + At(8) + " mouse up 0 " + Px(item) + "\n");
        Frames(10);
    }

    kplGui3dTavRGBRowPro* m_shell = nullptr;
    std::vector<std::string> events;
};

} // namespace

TEST_F(RGBRowTest, StartsOffAtZeroInWhiteWithoutPresets) {
    StartPanels();
    auto& row = NewRow();
    EXPECT_FALSE(row.SwitchValue());
    EXPECT_FLOAT_EQ(0, row.Brightness());
    EXPECT_EQ("0", Number(row));
    EXPECT_EQ(Color32(255, 255, 255, 255), row.GetColor());
    EXPECT_TRUE(row.GetHSLColor()->Equals(HSLColor(1, 1, 1)));
    EXPECT_TRUE(row.presets().empty());
    EXPECT_FLOAT_EQ(-0.2f, row.zHeigthNumericPad());
    EXPECT_FLOAT_EQ(-0.001f, row.zHeight());
}

TEST_F(RGBRowTest, SetColorShowsTheStateAndTheTruncatedBrightnessAndRaisesNothing) {
    StartPanels();
    auto& row = NewRow();
    struct Case {
        Color32 color;
        bool ignoreBrightness;
        Color32 stored;
        bool on;
        int brightness;
    };
    const std::vector<Case> cases{
        {{0, 0, 0, 0}, false, {0, 0, 0, 0}, false, 0},
        {{0, 0, 0, 255}, false, {0, 0, 0, 255}, true, 0},
        {{200, 100, 0, 0}, true, {200, 100, 0, 255}, true, 78}, // 200 / 255 = 0.784
        {{51, 0, 0, 255}, false, {51, 0, 0, 255}, true, 20},    // exactly 20 %
        {{255, 255, 255, 255}, false, {255, 255, 255, 255}, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.color.r) + "," + std::to_string(c.color.a));
        row.setColor(c.color, c.ignoreBrightness);
        EXPECT_EQ(c.stored, row.GetColor());
        EXPECT_EQ(c.on, row.SwitchValue());
        EXPECT_FLOAT_EQ(static_cast<float>(c.brightness), row.Brightness());
        EXPECT_EQ(std::to_string(c.brightness), Number(row));
        EXPECT_FLOAT_EQ(0, Parts(row).color()->shadeAlpha());
    }
    EXPECT_TRUE(events.empty());

    // the colour at the row's brightness: 78 % of full orange (198.9, 99.45)
    row.setColor({200, 100, 0, 255}, false);
    EXPECT_EQ(Color32(199, 99, 0, 255), row.getColorWithBrightness());

    // the HSL form: the lightness in whole percent, the lightness following the slider
    auto hsl = std::make_shared<HSLColor>(0.5, 1, 0.333);
    row.setColor(hsl);
    EXPECT_FLOAT_EQ(33, row.Brightness());
    EXPECT_EQ("33", Number(row));
    EXPECT_EQ(hsl, row.GetHSLColor());
    EXPECT_NEAR(0.33, hsl->L(), 1e-6);
    EXPECT_TRUE(row.SwitchValue());
    row.setColor(std::shared_ptr<HSLColor>{}); // none: ignored
    EXPECT_EQ(hsl, row.GetHSLColor());
    EXPECT_TRUE(events.empty());
}

TEST_F(RGBRowTest, DraggingShowsTheTruncatedValueAndTheReleaseRaisesOneEvent) {
    StartPanels();
    auto& row = NewRow();
    Frames(1);
    DragTo(Slider(row), 37.9f, /*release*/ false);
    const float v = Slider(row).value();
    ASSERT_GT(v, 37.5f);
    ASSERT_LT(v, 38.0f);
    EXPECT_EQ("37", Number(row));
    EXPECT_TRUE(events.empty());
    Release();
    EXPECT_EQ(std::vector<std::string>{"brightness"}, events);
    EXPECT_FLOAT_EQ(37, row.Brightness());
}

TEST_F(RGBRowTest, ThePadHoldsTheEntryToTheSlidersRangeAndGoesAfterSaving) {
    StartPanels();
    auto& row = NewRow();
    row.setColor({0, 0, 153, 255}, false); // 60 %
    Frames(1);
    LongPress(Slider(row));
    ASSERT_NE(nullptr, Pad());
    EXPECT_EQ(1, record->made);
    EXPECT_EQ(60, record->text);
    EXPECT_EQ(row.item()->layer(), Pad()->item()->layer());
    Hold(*Slider(row).handler()->item()); // no second pad while one is open
    EXPECT_EQ(1, record->made);

    events.clear();
    SavePad(150);
    EXPECT_EQ(nullptr, Pad());
    EXPECT_FLOAT_EQ(100, Slider(row).value());
    EXPECT_FLOAT_EQ(100, row.Brightness());
    EXPECT_EQ("100", Number(row));
    EXPECT_EQ(std::vector<std::string>{"brightness"}, events);

    // an entry that is not a number: the brightness stays, the event still comes
    LongPress(Slider(row));
    events.clear();
    SavePad(std::nullopt);
    EXPECT_FLOAT_EQ(100, row.Brightness());
    EXPECT_EQ(std::vector<std::string>{"brightness"}, events);
    EXPECT_EQ(nullptr, Pad());

    // the close key only closes
    LongPress(Slider(row));
    events.clear();
    ClosePad();
    EXPECT_EQ(nullptr, Pad());
    EXPECT_TRUE(events.empty());
}

TEST_F(RGBRowTest, NoPadOutsideRowStyleOrWithoutACreator) {
    StartPanels();
    auto& tile = NewRow(EStyle::IconStyle);
    Frames(1);
    // an icon tile has no slider to press: a long press there is the colour button's
    Hold(Color(tile));
    EXPECT_EQ(0, record->made);

    auto& row = NewRow();
    Frames(1);
    vnFactory::InstallCreateTavNumericPad({});
    tavtest::LogCapture log;
    LongPress(Slider(row));
    EXPECT_EQ(0, record->made);
    EXPECT_EQ(nullptr, Parts(row).numericPad());
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(RGBRowTest, DestroyingTheRowEndsItsOpenPadAndItsHandlers) {
    StartPanels();
    auto& row = NewRow();
    Frames(1);
    LongPress(Slider(row));
    ASSERT_NE(nullptr, Pad());
    row.item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_EQ(nullptr, Pad());
    EXPECT_TRUE(record->handlersCleared);
}

TEST_F(RGBRowTest, TapsByStyle) {
    StartPanels();
    auto& tile = NewRow(EStyle::IconStyle);
    Frames(1);
    Tap(Color(tile));
    EXPECT_EQ(std::vector<std::string>{"switch"}, events);
    EXPECT_TRUE(tile.SwitchValue());
    Hold(Color(tile));
    EXPECT_EQ((std::vector<std::string>{"switch", "popup"}), events);
    EXPECT_FALSE(Switch(tile).isActive());
    EXPECT_FALSE(Slider(tile).item()->isActive());
    tile.item()->gameObject()->Destroy();
    Frames(1);

    events.clear();
    auto& row = NewRow();
    Frames(1);
    Tap(Color(row));
    EXPECT_EQ(std::vector<std::string>{"popup"}, events);
    EXPECT_FALSE(row.SwitchValue());
    Hold(Color(row)); // a long press in row style does nothing
    EXPECT_EQ(std::vector<std::string>{"popup"}, events);
    Tap(Switch(row));
    EXPECT_EQ((std::vector<std::string>{"popup", "switch"}), events);
    EXPECT_TRUE(row.SwitchValue());
}

TEST_F(RGBRowTest, InTimerModeTapsOnlyPickTheRowAndTheHandleStaysPut) {
    StartPanels();
    auto& row = NewRow();
    Frames(1);
    row.set_isTimerMode(true);
    Tap(Switch(row));
    Tap(Color(row));
    EXPECT_EQ((std::vector<std::string>{"component", "component"}), events);
    EXPECT_FALSE(row.SwitchValue());
    EXPECT_FALSE(Parts(row).switchButton()->selected());
    row.Update(); // also after later layouts
    DragTo(Slider(row), 50);
    EXPECT_FLOAT_EQ(0, Slider(row).value());
    EXPECT_EQ(2u, events.size());

    row.set_isTimerMode(false);
    DragTo(Slider(row), 50);
    EXPECT_GT(Slider(row).value(), 45);
}

TEST_F(RGBRowTest, ADisabledRowIsDimmedByItsTransparencyAndTakesNoTouches) {
    StartPanels();
    auto& row = NewRow();
    Frames(1);
    const float f = Skin().disableFactor();
    for (float t : {0.0f, 1.0f}) {
        SCOPED_TRACE(t);
        row.item()->set_transparency(t);
        row.set_IsDisable(true);
        EXPECT_NEAR(1 - (1 - t) * f, Color(row).transparency(), 1e-5);
        EXPECT_NEAR(1 - (1 - t) * f, Switch(row).transparency(), 1e-5);
        EXPECT_FLOAT_EQ(0.5f, Slider(row).filledAreaColor().a);
        EXPECT_FALSE(Color(row).isInteractive());
        EXPECT_FALSE(Switch(row).isInteractive());
        EXPECT_FALSE(Slider(row).handler()->item()->isInteractive());
        row.set_IsDisable(false);
        EXPECT_NEAR(t, Color(row).transparency(), 1e-5);
        EXPECT_FLOAT_EQ(1, Slider(row).filledAreaColor().a);
        EXPECT_TRUE(Switch(row).isInteractive());
        EXPECT_TRUE(Slider(row).handler()->item()->isInteractive());
    }
    row.item()->set_transparency(0);

    // timer mode keeps the handle locked, DisableAllInteraction every control
    row.set_isTimerMode(true);
    row.set_IsDisable(true);
    row.set_IsDisable(false);
    EXPECT_FALSE(Slider(row).handler()->item()->isInteractive());
    row.set_isTimerMode(false);
    row.DisableAllInteraction(true);
    row.set_IsDisable(true);
    row.set_IsDisable(false);
    for (kplIGui3dItem* item : {&Color(row), &Switch(row), Slider(row).item(), Slider(row).handler()->item()})
        EXPECT_FALSE(item->isInteractive()) << item->name();
    row.DisableAllInteraction(false);
    EXPECT_TRUE(Color(row).isInteractive());
    EXPECT_TRUE(Slider(row).handler()->item()->isInteractive());

    // a hidden row shows none of its controls, its number included, and none takes taps
    row.set_IsDisable(false);
    row.set_IsHide(true);
    EXPECT_FLOAT_EQ(1, Parts(row).number()->transparency());
    EXPECT_FLOAT_EQ(1, Slider(row).item()->transparency());
    EXPECT_TRUE(Color(row).mesh()->isTrasparent());
    EXPECT_FALSE(Switch(row).isInteractive());
    EXPECT_FALSE(Slider(row).handler()->item()->isInteractive());
    row.set_IsHide(false);
    EXPECT_FLOAT_EQ(0, Parts(row).number()->transparency());
    EXPECT_TRUE(Slider(row).handler()->item()->isInteractive());
}
