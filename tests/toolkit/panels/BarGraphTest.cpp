// The bar graph on a started GUI system with the real skin: values lighting the bars up
// to their place in the range (a range without width and values that are no number
// lighting none), the bars centred in the control and the text's anchor by the look.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/render/Mesh.h"
#include "toolkit/charts/kplGui3dMeshBarGraph.h"
#include "toolkit/panels/kplGui3dBarGraphPro.h"

#include <cmath>
#include <limits>

using namespace toolkit_test;
using engine::Vector3;

namespace {

class BarGraphTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
};

// The bars drawn at the strong alpha (1), checking every bar's four corners; -1 when a
// colour is no number or a bar has neither alpha.
int StrongBars(const kplGui3dMeshBarGraph& bars) {
    const auto& colors = bars.mesh()->colors();
    int strong = 0;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const engine::Color& c = colors[i];
        if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) return -1;
        if (c.a != 1.0f && c.a != 0.25f) return -1;
        if (i % 4 == 0 && c.a == 1.0f) ++strong;
    }
    return strong;
}

} // namespace

TEST_F(BarGraphTest, ValuesLightTheBarsBelowTheirPlaceInTheRange) {
    auto& graph = Make<kplGui3dBarGraphPro>("bars");
    graph.item()->set_size({1, 0.2f, 0});
    kplGui3dMeshBarGraph& bars = *graph.barGraph();
    ASSERT_EQ(20, bars.barsCount());
    bars.SetAlpha(0.25f, 1);
    graph.set_min(0);
    graph.set_max(100);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float min, max, value;
        int strong;
    };
    for (const Case& c : {Case{0, 100, 50, 10}, Case{0, 100, 150, 20}, Case{0, 100, -5, 0}, Case{0, 100, 99, 19},
                          Case{0, 100, inf, 20}, Case{0, 100, 75, 15}, Case{0, 100, nan, 0}, Case{0, 100, -inf, 0},
                          Case{100, 0, 25, 15}, Case{40, 40, 40, 0}, Case{40, 40, 90, 0}, Case{40, 40, -inf, 0}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " value " << c.value);
        graph.set_value(0); // from no bar, so each case rewrites the bars it lights
        graph.set_min(c.min);
        graph.set_max(c.max);
        graph.set_value(c.value);
        EXPECT_EQ(c.strong, StrongBars(bars));
        EXPECT_EQ(c.strong, bars.lastIndex());
    }
    // min and max alone redraw nothing until the next value change or Update
    graph.set_min(0);
    graph.set_max(100);
    graph.set_value(50);
    graph.set_max(200);
    EXPECT_EQ(10, StrongBars(bars));
    graph.Update();
    EXPECT_EQ(5, StrongBars(bars));
}

TEST_F(BarGraphTest, LayoutCentresTheBarsAndAnchorsTheTextByTheLook) {
    auto& graph = Make<kplGui3dBarGraphPro>("bars");
    EXPECT_FLOAT_EQ(0, graph.zHeight());
    EXPECT_TRUE(graph.item()->mesh()->isEmpty());
    EXPECT_EQ(engine::Color::white(), graph.barGraph()->color());
    EXPECT_EQ("", graph.text()->text());
    Place(*graph.item(), -0.25f, 0.5f, 0.5f, 0.3f);

    kplGui3dMeshBarGraph& bars = *graph.barGraph();
    for (EBarGraphVisual look : {EBarGraphVisual::Square, EBarGraphVisual::SquareIncrease, EBarGraphVisual::Circle}) {
        SCOPED_TRACE(ToString(look));
        bars.Rebuild(12, look, EBarGraphOrientation::Horizontal);
        graph.Update();
        const Vector3 centre = bars.transform()->TransformPoint(bars.mesh()->bounds().center());
        EXPECT_NEAR(0, centre.x, 1e-5);
        EXPECT_NEAR(0.35f, centre.y, 1e-5);
        EXPECT_NEAR(-0.02f, bars.transform()->localPosition().z, 1e-6);
        if (look == EBarGraphVisual::Circle) {
            EXPECT_EQ(engine::TextAnchor::MiddleCenter, graph.text()->anchor());
            EXPECT_FLOAT_EQ(0.05f, graph.text()->fontSize()); // 0.05 x 2 x 0.5
        } else {
            EXPECT_EQ(engine::TextAnchor::MiddleLeft, graph.text()->anchor());
        }
    }
    // the layer and transparency reach the bars and the text
    graph.item()->set_layer(27);
    EXPECT_EQ(27, bars.gameObject()->layer());
    EXPECT_EQ(27, graph.text()->gameObject()->layer());
    graph.item()->set_transparency(0.4f);
    EXPECT_FLOAT_EQ(0.4f, bars.transparency());
    EXPECT_FLOAT_EQ(0.4f, graph.text()->transparency());
}
