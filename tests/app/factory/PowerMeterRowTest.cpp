// The power-meter row made by the widget factory: the segments its gauge lights for a
// value against maxValue (a full scale of 0 included) and no redraw for the same value,
// the texts beside or without their chart buttons, the taps the row reports in and out of
// timer mode, the move to a gauge tile, and the hidden and disabled rows' parts.
#include "tests/app/factory/WeekTimerTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/charts/kplIGui3dMeshBarGraph.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "widgets/entry/kplGui3dTavPowerMeterProController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace weektimer_test;
using engine::Vector3;
using Meter = kplGui3dTavPowerMeterProController;

namespace {

class PowerMeterRowTest : public WeekTimerTest {
protected:
    Meter& NewMeter() {
        auto* meter = dynamic_cast<Meter*>(vnFactory::CreatePowerMeter("meter").get());
        meter->item()->transform()->set_position({-vnScreen::AppWidth() / 2, 0.8f, 0});
        meter->onPowerChartClick() += [this] { ++powerClicks; };
        meter->onEnergyChartClick() += [this] { ++energyClicks; };
        meter->onClickComponentCallback() += [this] { ++componentTaps; };
        meter->setPowerValue(std::string("1.2 kW"));
        meter->setEnergyValue("345 kWh");
        return *meter;
    }
    static float R() { return vnUtility::CalculateHeightRow(0); }
    static Vector3 Local(const kplIGui3dItem& item) { return item.transform()->localPosition(); }
    static kplIGui3dItem& Item(kplIGui3dBaseController* c) { return *c->item(); }
    static std::vector<kplIGui3dItem*> Parts(const Meter& m) {
        return {m.barGraph()->item(), m.powerChart()->item(), m.energyChart()->item(), m.powerText()->item(),
                m.energyText()->item()};
    }

    int powerClicks = 0, energyClicks = 0, componentTaps = 0;
};

} // namespace

TEST_F(PowerMeterRowTest, TheGaugeLightsItsShareOfFiftySegmentsAndRedrawsOnlyForANewValue) {
    Meter& meter = NewMeter();
    kplIGui3dMeshBarGraph& bars = *meter.barGraph()->meshBarGraph();
    EXPECT_EQ(bars.barsCount(), 50);
    EXPECT_EQ(bars.eMode(), EBarGraphVisual::Circle);

    struct Case {
        float max, value;
        int lit;
    };
    const std::vector<Case> cases{
        {100, 50, 25}, {100, 0, 0}, {100, 99.9f, 49}, {100, 100, 50}, {100, 250, 50},
        {100, -1, 0},  {0, 3, 50},  {0, 0.5f, 50},    {0, 0, 0},      {0, -2, 0}, // a full scale of 0: all or none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " / " << c.value);
        meter.set_maxValue(c.max);
        meter.setPowerValue(c.value);
        EXPECT_EQ(meter.litSegments(), c.lit);
    }
    EXPECT_EQ(meter.maxValue(), 0) << "the row keeps the full scale as given";

    // the same number again draws nothing: segments unlit behind the row's back stay so
    meter.set_maxValue(100);
    meter.setPowerValue(50);
    bars.SetPosition(0);
    meter.setPowerValue(50);
    EXPECT_EQ(meter.litSegments(), 0);
    // a new full scale alone redraws nothing either
    meter.setPowerValue(40);
    meter.set_maxValue(200);
    meter.setPowerValue(40);
    EXPECT_EQ(meter.litSegments(), 20);
}

TEST_F(PowerMeterRowTest, TheTextsStandBesideTheirButtonsOrAThirdOfARowFromTheEdge) {
    Meter& meter = NewMeter();
    const Vector3 size = meter.item()->size();
    const float W = size.x, H = size.y, s = 0.5f * std::min(W, H);
    ASSERT_NEAR(H, 2 * R(), 1e-4f);
    kplIGui3dItem& power = Item(meter.powerText());
    kplIGui3dItem& energy = Item(meter.energyText());
    EXPECT_FALSE(Item(meter.barGraph()).isActive()) << "no gauge in a list row";
    EXPECT_NEAR(Local(Item(meter.powerChart())).x, W - s, 1e-4f);
    EXPECT_NEAR(Local(Item(meter.energyChart())).y, -(H - s), 1e-4f);

    meter.setChartButtons(false, false);
    EXPECT_FALSE(Item(meter.powerChart()).isActive());
    EXPECT_FALSE(Item(meter.energyChart()).isActive());
    for (kplIGui3dItem* text : {&power, &energy}) {
        EXPECT_NEAR(text->size().x, W / 2, 1e-4f);
        EXPECT_NEAR(Local(*text).x, W / 2, 1e-4f) << "at the right edge";
    }
    EXPECT_NEAR(meter.powerText()->text()->offset().x, -R() / 3, 1e-5f);
    EXPECT_NEAR(meter.energyText()->text()->offset().x, -R() / 3, 1e-5f);
    // the label is shortened by its offset, the power value's box and the power button
    const float O = meter.baseItemRow()->text()->offset().x;
    EXPECT_NEAR(meter.baseItemRow()->overflowScale().x, 1 - (O + W / 2 + s) / W, 1e-4f);

    meter.setChartButtons(true, false);
    EXPECT_NEAR(Local(power).x + power.size().x, W - s, 1e-4f) << "the power text ends at its button";
    EXPECT_NEAR(power.size().x, W / 2 - s, 1e-4f);
    EXPECT_NEAR(meter.powerText()->text()->offset().x, 0, 1e-6f);
    EXPECT_NEAR(Local(energy).x + energy.size().x, W, 1e-4f);
    EXPECT_NEAR(meter.energyText()->text()->offset().x, -R() / 3, 1e-5f);
    EXPECT_NEAR(meter.baseItemRow()->overflowScale().x, 1 - (O + W / 2 - s + s) / W, 1e-4f);
    EXPECT_EQ(meter.powerText()->text()->containerSize(), power.size());
}

// The power value and its button keep the upper half whether or not an energy value is
// shown; the energy value and its button the lower half.
TEST_F(PowerMeterRowTest, ThePowerValueKeepsTheUpperHalfWithOrWithoutAnEnergyValue) {
    Meter& meter = NewMeter();
    meter.baseItemRow()->set_label("Main meter");
    meter.setChartButtons(true, false);
    const float H = meter.item()->size().y;
    kplIGui3dItem& power = Item(meter.powerText());
    kplIGui3dItem& energy = Item(meter.energyText());
    kplIGui3dItem& chart = Item(meter.powerChart());
    for (const char* energyValue : {"", "345 kWh"}) {
        SCOPED_TRACE(energyValue);
        meter.setEnergyValue(energyValue);
        meter.Update();
        EXPECT_NEAR(Local(power).y, 0, 1e-5f) << "the upper half";
        EXPECT_NEAR(power.size().y, H / 2, 1e-5f);
        EXPECT_NEAR(Local(chart).y, 0, 1e-5f) << "its button top right";
        EXPECT_NEAR(Local(energy).y, -H / 2, 1e-5f) << "the lower half";
    }
}

TEST_F(PowerMeterRowTest, ChartButtonsReportOutsideTimerModeAndTheGaugeOnlyInIt) {
    Meter& meter = NewMeter();
    Tap(Item(meter.powerChart()));
    Tap(Item(meter.energyChart()));
    EXPECT_EQ(powerClicks, 1);
    EXPECT_EQ(energyClicks, 1);
    meter.set_isTimerMode(true);
    Tap(Item(meter.powerChart()));
    EXPECT_EQ(powerClicks, 1) << "timer mode: nothing";
    EXPECT_EQ(componentTaps, 0);

    // the gauge tile: a tap on the ring reports only in timer mode
    Put(meter, EStyle::IconStyle, 3 * R(), 3 * R());
    const engine::Bounds ring = Item(meter.barGraph()).bounds();
    const Vector3 upper{ring.center().x, ring.max().y - 0.05f * ring.size().y, ring.center().z};
    TapAt(upper);
    EXPECT_EQ(componentTaps, 1);
    meter.set_isTimerMode(false);
    TapAt(upper);
    EXPECT_EQ(componentTaps, 1);
}

TEST_F(PowerMeterRowTest, ARowTurnedIntoATileShowsTheGaugeWithTheButtonsInItsOpening) {
    Meter& meter = NewMeter();
    const float W = 3 * R(), H = 3 * R(), s = 0.25f * std::min(W, H);
    Put(meter, EStyle::IconStyle, W, H);
    kplIGui3dItem& graph = Item(meter.barGraph());
    EXPECT_TRUE(graph.isActive());
    EXPECT_NEAR(graph.size().x, 0.9f * W, 1e-4f);
    EXPECT_NEAR(Local(graph).x, 0.05f * W, 1e-4f) << "centred";
    EXPECT_NEAR(Local(Item(meter.powerChart())).x + s, W / 2, 1e-4f);
    EXPECT_NEAR(Local(Item(meter.energyChart())).x, W / 2, 1e-4f);
    for (kplIGui3dButtonProController* b : {meter.powerChart(), meter.energyChart()}) {
        EXPECT_NEAR(Local(*b->item()).y, -(H - s), 1e-4f) << "at the bottom";
        EXPECT_NEAR(b->item()->size().x, s, 1e-4f);
        EXPECT_NEAR(b->item()->mesh()->color().a, 0.5f, 1e-5f);
    }
    // both texts inside the ring, the power over the energy
    kplIGui3dItem& power = Item(meter.powerText());
    kplIGui3dItem& energy = Item(meter.energyText());
    EXPECT_EQ(meter.powerText()->text()->anchor(), engine::TextAnchor::LowerCenter);
    EXPECT_EQ(meter.energyText()->text()->anchor(), engine::TextAnchor::MiddleCenter);
    EXPECT_NEAR(Local(energy).y, Local(power).y - power.size().y, 1e-5f);
    EXPECT_GT(Local(power).x, Local(graph).x);
    EXPECT_LT(Local(power).x + power.size().x, Local(graph).x + graph.size().x);
    EXPECT_GT(meter.powerText()->text()->fontSize(), meter.energyText()->text()->fontSize());

    // and back to a row: gauge off, buttons opaque at the right edge
    Put(meter, EStyle::RowStyle, 10 * R(), 2 * R());
    EXPECT_FALSE(graph.isActive());
    EXPECT_NEAR(meter.powerChart()->item()->mesh()->color().a, 1, 1e-5f);
}

TEST_F(PowerMeterRowTest, AHiddenRowShowsNoPartAndADisabledOneDimsThemAtOnce) {
    Meter& meter = NewMeter();
    Put(meter, EStyle::IconStyle, 3 * R(), 3 * R());
    meter.set_IsHide(true);
    for (kplIGui3dItem* part : Parts(meter)) {
        EXPECT_EQ(part->transparency(), 1) << part->name();
        EXPECT_FALSE(part->isInteractive()) << part->name();
    }
    EXPECT_TRUE(meter.barGraph()->meshBarGraph()->isTrasparent());
    Tap(Item(meter.powerChart()));
    EXPECT_EQ(powerClicks, 0) << "a hidden button takes no taps";
    meter.set_IsHide(false);
    EXPECT_FALSE(meter.barGraph()->meshBarGraph()->isTrasparent());

    // disabled at transparency 0: the parts at 1 - disableFactor at once, the row item at 0
    meter.set_IsDisable(true);
    for (kplIGui3dItem* part : Parts(meter)) EXPECT_NEAR(part->transparency(), 0.5f, 1e-5f) << part->name();
    EXPECT_EQ(meter.item()->transparency(), 0);
    Tap(Item(meter.powerChart()));
    EXPECT_EQ(powerClicks, 0);
    meter.item()->set_transparency(0.4f);
    for (kplIGui3dItem* part : Parts(meter)) EXPECT_NEAR(part->transparency(), 0.7f, 1e-5f) << part->name();
    meter.set_IsDisable(false);
    for (kplIGui3dItem* part : Parts(meter)) EXPECT_NEAR(part->transparency(), 0.4f, 1e-5f) << part->name();
    meter.item()->set_transparency(0);
    Tap(Item(meter.powerChart()));
    EXPECT_EQ(powerClicks, 1);
}

// A gauge tile on a plan is drawn at the plan's scale: its values stay inside their boxes
// when the plan enlarges the tile, and read at least at the readable size when it shrinks it.
TEST_F(PowerMeterRowTest, TheGaugeValuesFitTheirBoxesAndReadAtAnyPlanScale) {
    Meter& meter = NewMeter();
    const float readable = vnUtility::ReadableFontSize();
    ASSERT_GT(readable, 0);
    struct Case {
        float scale, side; // the plan's scale, the tile's side in rows
        const char* power;
    };
    for (const Case c : {Case{3, 0.5f, "850 W"}, Case{3, 0.5f, "12345.6 kW"}, Case{0.4f, 1.2f, "850 W"}}) {
        meter.item()->transform()->set_localScale({c.scale, c.scale, 1});
        Put(meter, EStyle::IconStyle, c.side * R(), c.side * R());
        meter.setPowerValue(std::string(c.power));
        for (kplIGui3dTextProController* field : {meter.powerText(), meter.energyText()}) {
            kplIGui3dMeshText& text = *field->text();
            const float width = text.MeasureText(field->textValue()).x; // on the screen
            const float room = field->item()->size().x * c.scale;
            EXPECT_LE(width, room * 1.001f) << c.scale << " " << field->textValue();
            if (width < 0.9f * room) {
                EXPECT_GE(text.fontSize() * c.scale, readable * 0.999f) << c.scale << " " << field->textValue();
            }
        }
    }
}
