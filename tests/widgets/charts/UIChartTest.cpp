// The engine-UI chart: a new widget's label and materials, the graph object it creates on demand,
// the layer rule before and after that, and the materials it destroys with itself.
#include "tests/support/testing/LogCapture.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/core/kplGui3dMeshCanvas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dCanvasProController.h"
#include "widgets/charts/UIChart.h"
#include "widgets/charts/kplGui3dUIChartPro.h"

#include <gtest/gtest.h>

using Chart = kplGui3dUIChartProController;

namespace {

// Adds nothing to the base fixture and only gives these tests a suite name of their own.
class UIChartTest : public widgets_test::WidgetsTest {};

} // namespace

TEST_F(UIChartTest, ANewChartHasAnEmptyLabelAndOneOwnMaterialOfEachKind) {
    StartPanels();
    // Must exist before the chart is made: the count of two further down includes the dataset that
    // a new chart adds for itself.
    tavtest::LogCapture log;
    Chart& chart = Make<kplGui3dUIChartPro>("uiChart");
    EXPECT_EQ(chart.text()->text(), "");
    ASSERT_EQ(chart.lineMaterials().size(), 1u);
    ASSERT_EQ(chart.innerMaterials().size(), 1u);
    ASSERT_EQ(chart.pointMaterials().size(), 1u);
    // These references point into the chart's lists, so they are used only before AddDataset
    // below, which may move the elements.
    const auto& line = chart.lineMaterials()[0];
    const auto& inner = chart.innerMaterials()[0];
    const auto& point = chart.pointMaterials()[0];
    ASSERT_TRUE(line && inner && point);
    EXPECT_NE(line, inner);
    EXPECT_NE(line, point);
    EXPECT_NE(line, Skin().chartLineMaterial()) << "a copy, not the skin's own";
    // Both gradient keys get the same colour. The inner material takes it at 0.8 of each channel
    // with alpha 0.8, so red goes from 64 / 255, about 0.251, to about 0.201.
    const engine::Color blue = engine::Color32(64, 186, 240, 255);
    for (const char* key : {"_ColorFrom", "_ColorTo"}) {
        EXPECT_EQ(line->GetColor(key), blue);
        const engine::Color c = inner->GetColor(key);
        EXPECT_FLOAT_EQ(c.r, blue.r * 0.8f);
        EXPECT_FLOAT_EQ(c.b, blue.b * 0.8f);
        EXPECT_FLOAT_EQ(c.a, 0.8f);
        EXPECT_EQ(point->GetColor(key), engine::Color::white());
    }
    chart.AddDataset("second", true);
    EXPECT_EQ(chart.lineMaterials().size(), 2u);
    EXPECT_EQ(log.Count("ADD DATASET"), 2u);
    // Adding datasets creates materials but no graph object, which waits for CreateChart.
    EXPECT_EQ(chart.graphGO(), nullptr);
}

TEST_F(UIChartTest, TheGraphObjectStretchesOverTheCanvasAndFollowsTheLayer) {
    StartPanels();
    Chart& chart = Make<kplGui3dUIChartPro>("uiChart");
    chart.item()->set_layer(7); // before CreateChart: only the item moves
    EXPECT_EQ(chart.item()->layer(), 7);
    // The new object must take over the layer the item already has, or it would stay on a
    // different layer from the rest of the chart.
    chart.CreateChart();
    ASSERT_NE(chart.graphGO(), nullptr);
    EXPECT_EQ(chart.graphGO()->name(), "ui.graphGO");
    EXPECT_EQ(chart.graphGO()->layer(), 7);
    EXPECT_EQ(chart.graphGO()->parent(), chart.baseItem().meshCanvas()->gameObject());
    const engine::RectTransform* rect = chart.graphRectTransform();
    ASSERT_NE(rect, nullptr);
    // Anchors at the parent's corners with zero offsets make the rectangle equal to the parent's,
    // so it also follows later size changes.
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->offsetMax(), engine::Vector2(0, 0));
    // Once the graph object exists, a layer change has to reach it as well as the item.
    chart.item()->set_layer(9);
    EXPECT_EQ(chart.graphGO()->layer(), 9);
}

TEST_F(UIChartTest, DestroyingTheChartDestroysEveryMaterial) {
    StartPanels();
    Chart& chart = Make<kplGui3dUIChartPro>("uiChart");
    chart.AddDataset("b", false);
    // Shared pointers keep the material objects alive after the chart is gone, so they can still
    // be asked whether they were destroyed. The chart reference must not be used after Destroy.
    std::vector<std::shared_ptr<engine::Material>> all;
    for (const auto* list : {&chart.lineMaterials(), &chart.innerMaterials(), &chart.pointMaterials()})
        all.insert(all.end(), list->begin(), list->end());
    // Three kinds for each of two datasets: the chart's own first one and "b".
    ASSERT_EQ(all.size(), 6u);
    chart.item()->gameObject()->Destroy();
    // Runs a frame first, so that the check does not depend on the destruction being immediate.
    Frames(1);
    for (const auto& m : all) EXPECT_TRUE(m->isDestroyed());
    // The chart works on copies, so the skin's material must survive for other charts.
    EXPECT_FALSE(Skin().chartLineMaterial()->isDestroyed());

    // A point made from two values lies at depth zero.
    const UIChartPoint flat(1, 2), deep(1, 2, 3);
    EXPECT_EQ(flat.z(), 0);
    EXPECT_EQ(deep.z(), 3);
    UIChartData data("set");
    EXPECT_TRUE(data._points.empty());
}
