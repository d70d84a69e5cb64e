// The bar-graph row on a started GUI system with the real skin and the app's sizes: the
// bar colours along the four-colour scale, the bars lit by the value's share of the
// range, the value text's font class by its characters, the row and icon layouts, the
// graph's tap and the hidden and disabled looks.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/render/Mesh.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/charts/kplGui3dMeshBarGraph.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/rows/kplGui3dTavBarGraphRowPro.h"

#include <string>

using namespace widgets_test;
using engine::Color;
using engine::Color32;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

constexpr float kEps = 1e-4f;
const Color32 kA{255, 0, 0, 255}, kB{0, 255, 0, 255}, kC{0, 0, 255, 255}, kD{255, 255, 255, 255};

class BarGraphRowTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        R = RowH();
    }
    kplGui3dTavRowBarGraphProController& NewRow(EStyle style = EStyle::RowStyle, float w = 1.0f) {
        auto& row = Make<kplGui3dTavBarGraphRowPro>("bar graph");
        row.item()->set_eVisualStyle(style);
        Place(*row.item(), -0.5f, 0.5f, w, 2 * R);
        row.baseItemRow()->set_label("Tank");
        row.set_min(0);
        row.set_max(100);
        row.SetMeshBarGraph(EBarGraphVisual::Square, EBarGraphOrientation::Horizontal, 10, kA, kB, kC, kD);
        row.Update();
        return row;
    }
    static kplGui3dMeshBarGraph& Bars(kplGui3dTavRowBarGraphProController& row) {
        return static_cast<kplGui3dMeshBarGraph&>(*row.barGraph()->meshBarGraph());
    }
    // The colour of bar i's first corner, alpha left out.
    static Color BarRgb(kplGui3dTavRowBarGraphProController& row, int i) {
        Color c = Bars(row).mesh()->colors().at(4 * static_cast<std::size_t>(i));
        c.a = 1;
        return c;
    }
    static Vector3 Local(kplIGui3dItem& item) { return item.transform()->localPosition(); }
    float R = 0;
};

} // namespace

TEST_F(BarGraphRowTest, BarsRunFromTheFirstToTheLastColourAlongTheFourColourScale) {
    auto& row = NewRow();
    ASSERT_EQ(10, Bars(row).barsCount());
    EXPECT_EQ(Color(kA), BarRgb(row, 0));
    EXPECT_EQ(Color(kD), BarRgb(row, 9));
    // bars 1 and 2 on a-b (no blue), 3 to 7 on b-c (no red), 8 on c-d (all blue)
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_GT(BarRgb(row, i).r, 0);
        EXPECT_GT(BarRgb(row, i).g, 0);
        EXPECT_NEAR(0, BarRgb(row, i).b, kEps);
    }
    for (int i = 3; i <= 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(0, BarRgb(row, i).r, kEps);
        EXPECT_GT(BarRgb(row, i).b, 0);
    }
    EXPECT_NEAR(1, BarRgb(row, 8).b, kEps);
    EXPECT_GT(BarRgb(row, 8).r, 0);
    EXPECT_LT(BarRgb(row, 8).r, 1);
    // bar 4 stands at 4/9 of the row: (4/9 - 0.3) / 0.5 of the way from b to c
    const float w = (4.0f / 9 - 0.3f) / 0.5f;
    EXPECT_NEAR(1 - w, BarRgb(row, 4).g, 1e-3f);
    EXPECT_NEAR(w, BarRgb(row, 4).b, 1e-3f);

    row.SetMeshBarGraph(EBarGraphVisual::Circle, EBarGraphOrientation::Horizontal, 1, kA, kB, kC, kD);
    ASSERT_EQ(1, Bars(row).barsCount());
    EXPECT_EQ(Color(kD), BarRgb(row, 0));

    tavtest::LogCapture log;
    row.SetMeshBarGraph(EBarGraphVisual::Square, EBarGraphOrientation::Horizontal, 1'000'000'000, kA, kB, kC, kD);
    EXPECT_EQ(kplGui3dTavRowBarGraphProController::kMaxBars, Bars(row).barsCount());
    EXPECT_TRUE(log.Contains("1000000000 bars"));
}

TEST_F(BarGraphRowTest, TheValueLightsItsShareOfTheRangeAtTheLitAlpha) {
    auto& row = NewRow();
    struct Case {
        float value;
        int lit;
    };
    for (const Case& c : {Case{-20, 0}, Case{0, 0}, Case{35, 3}, Case{99.9f, 9}, Case{100, 10}, Case{250, 10}}) {
        SCOPED_TRACE(c.value);
        row.set_value(c.value);
        EXPECT_EQ(c.lit, Bars(row).lastIndex());
        const auto& colors = Bars(row).mesh()->colors();
        for (int bar = 0; bar < 10; ++bar)
            EXPECT_FLOAT_EQ(bar < c.lit ? 1.0f : 0.3f, colors[4 * static_cast<std::size_t>(bar)].a) << bar;
    }
}

TEST_F(BarGraphRowTest, TheValueTextTakesTheLargeClassUpToTenCharacters) {
    auto& row = NewRow();
    kplIGui3dTextProController& text = *row.textValue();
    const Vector3 size = text.item()->size();
    const float large = vnUtility::CalculateFontSize({size.x, size.y}, vnUtility::EFontSize::large, 0.8f);
    const float small = vnUtility::CalculateFontSize({size.x, size.y}, vnUtility::EFontSize::small, 1);
    ASSERT_NE(large, small);
    struct Case {
        const char* text;
        float fontSize;
    };
    // "°" is two bytes: the class counts characters
    for (const Case& c : {Case{"72.5", large}, Case{"12345.78 °C", small}, Case{"", large}}) {
        SCOPED_TRACE(c.text);
        row.SetTextValue(c.text);
        EXPECT_EQ(c.text, text.textValue());
        EXPECT_FLOAT_EQ(c.fontSize, text.text()->fontSize());
    }
    // a large-class text wider than its room (the box less the text's inset) is drawn
    // smaller before anything is cut ("µ" is two bytes too)
    for (const char* wide : {"1234567890", "12.4 µg/m³"}) {
        SCOPED_TRACE(wide);
        row.SetTextValue(wide);
        EXPECT_LT(text.text()->fontSize(), large);
    }
}

TEST_F(BarGraphRowTest, AValueWiderThanItsBoxWidensItAndTheGraphGivesWay) {
    auto& row = NewRow(EStyle::RowStyle, 1.2f);
    kplIGui3dItem& graph = *row.barGraph()->item();
    kplIGui3dItem& text = *row.textValue()->item();
    const float narrow = text.size().x;
    row.SetTextValue("12345.6 kWh");
    kplIGui3dMeshText& value = *row.textValue()->text();
    EXPECT_GT(text.size().x, narrow);
    EXPECT_LE(text.size().x, 0.25f * 1.2f + kEps);
    // the text stands whole in its box, the graph ends where the box begins
    EXPECT_LE(value.MeasureText("12345.6 kWh").x + R / 3, text.size().x + kEps);
    EXPECT_EQ("12345.6 kWh", value.OverflowText());
    EXPECT_NEAR(Local(text).x, Local(graph).x + graph.size().x, kEps);
    // a short value gives the room back
    row.SetTextValue("7");
    EXPECT_NEAR(narrow, text.size().x, kEps);
}

TEST_F(BarGraphRowTest, RowStylePutsTheTextAtTheRightEndAndTheGraphBesideIt) {
    auto& row = NewRow(EStyle::RowStyle, 1.2f);
    kplIGui3dItem& graph = *row.barGraph()->item();
    kplIGui3dItem& text = *row.textValue()->item();
    const float W = 1.2f, H = 2 * R;
    ASSERT_TRUE(text.isActive());
    EXPECT_NEAR(W, Local(text).x + text.size().x, kEps);
    EXPECT_NEAR(R, text.size().y, kEps);
    EXPECT_NEAR(Local(text).x, Local(graph).x + graph.size().x, kEps);
    EXPECT_NEAR(H / 1.5f, graph.size().y, kEps);
    EXPECT_NEAR(graph.size().y * 0.5f - H * 0.5f, Local(graph).y, kEps);
    EXPECT_NEAR(-R / 3, row.textValue()->text()->offset().x, kEps);
    EXPECT_EQ(graph.size(), Bars(row).size());

    row.set_hideText(true);
    row.Update();
    EXPECT_FALSE(text.isActive());
    EXPECT_NEAR(W - R * 0.5f, Local(graph).x + graph.size().x, kEps);

    // Circle: a square of the row's smaller side, its bars kept round
    row.SetMeshBarGraph(EBarGraphVisual::Circle, EBarGraphOrientation::Horizontal, 8, kA, kB, kC, kD);
    row.Update();
    EXPECT_NEAR(H, graph.size().x, kEps);
    EXPECT_NEAR(H, graph.size().y, kEps);
}

TEST_F(BarGraphRowTest, IconStyleLetsTheGraphCoverTheTileWithoutText) {
    auto& row = NewRow(EStyle::IconStyle, 2 * R);
    kplIGui3dItem& graph = *row.barGraph()->item();
    EXPECT_EQ(row.item()->size(), graph.size());
    EXPECT_NEAR(0, Local(graph).x, kEps);
    EXPECT_NEAR(0, Local(graph).y, kEps);
    EXPECT_FALSE(row.textValue()->item()->isActive());
    EXPECT_EQ((Vector3{1, 1, 1}), Bars(row).scale());
}

TEST_F(BarGraphRowTest, ATapOnTheGraphRaisesTheComponentEventUnlessHiddenOrDisabled) {
    auto& row = NewRow();
    int taps = 0;
    row.onClickComponentCallback() += [&taps] { ++taps; };
    Frames(1);
    const std::string on = Px(*row.barGraph()->item());
    auto tap = [&] {
        Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " + on + "\n");
        Frames(3);
    };
    tap();
    EXPECT_EQ(1, taps); // also outside timer mode
    row.set_isDisable(true);
    tap();
    EXPECT_EQ(1, taps);
    row.set_isDisable(false);
    row.set_isHide(true);
    tap();
    EXPECT_EQ(1, taps);
    row.set_isHide(false);
    tap();
    EXPECT_EQ(2, taps);
}

TEST_F(BarGraphRowTest, HiddenAndDisabledRowsHideAndDimGraphAndText) {
    auto& row = NewRow();
    kplIGui3dItem& graph = *row.barGraph()->item();
    kplIGui3dItem& text = *row.textValue()->item();
    const float factor = Skin().disableFactor();

    row.set_isHide(true);
    EXPECT_TRUE(row.baseItemRow()->IsHide());
    EXPECT_TRUE(Bars(row).isTrasparent());
    EXPECT_FLOAT_EQ(1, text.transparency());
    row.set_isHide(false);
    EXPECT_FALSE(Bars(row).isTrasparent());
    EXPECT_FLOAT_EQ(0, text.transparency());

    row.set_isDisable(true);
    EXPECT_TRUE(row.baseItemRow()->IsDisable());
    EXPECT_FLOAT_EQ(1 - factor, graph.transparency());
    EXPECT_FLOAT_EQ(1 - factor, text.transparency());
    EXPECT_FALSE(graph.isInteractive());
    // a faded-out disabled row stays faded out
    row.item()->set_transparency(1);
    EXPECT_FLOAT_EQ(1, graph.transparency());
    row.item()->set_transparency(0);
    row.set_isDisable(false);
    EXPECT_FLOAT_EQ(0, graph.transparency());
    EXPECT_TRUE(graph.isInteractive());
}
