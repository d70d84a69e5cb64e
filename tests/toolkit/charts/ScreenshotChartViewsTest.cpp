// Headless screens of the chart views on a started GUI system with the real Tav skin at
// 1080 x 1920, over the main camera's scene background: the sample document in the
// stencil chart zoomed to twice its width and panned to the middle (nothing of it may
// show outside the item), and the same document in the classic chart.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "toolkit/charts/kplGui3dChart.h"
#include "toolkit/charts/kplGui3dChartPro.h"
#include "toolkit/classic/kplGui3dSystem.h"

#include <cmath>
#include <vector>

using namespace toolkit_test;

namespace {

class ScreenshotChartViewsTest : public PanelsScreenTest {
protected:
    void SetUp() override {
        PanelsScreenTest::SetUp();
        if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    }
    static std::vector<std::uint8_t> Screen(int& w, int& h) {
        engine::RenderPipeline::RenderFrame();
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(engine::GraphicsDevice::ReadScreenPixels(rgba, w, h));
        return rgba;
    }
};

} // namespace

TEST_F(ScreenshotChartViewsTest, StencilChartZoomedAndPannedToTheMiddle) {
    auto& chart = Make<kplGui3dCharStencilPro>("chart");
    Place(*chart.item(), -0.45f, 0.45f, 0.9f, 0.9f);
    chart.set_isManipulable(true);
    Frames(1);
    int w = 0, h = 0;
    chart.item()->set_isActive(false);
    const std::vector<std::uint8_t> before = Screen(w, h);
    chart.item()->set_isActive(true);

    chart.BuildFromJsonData(kplGui3dChartProController::BuildDemoJson());
    ASSERT_EQ(5, chart.chartsCount());
    // twice the width, its middle in the middle
    engine::Transform& content = chart.container()->transform();
    content.set_localScale({2, 1, 1});
    content.set_localPosition({-0.45f, 0, 0});
    chart.Update();
    ASSERT_NEAR(0.25f, chart.minZoom(), 1e-4f);
    ASSERT_NEAR(0.75f, chart.maxZoom(), 1e-4f);
    CheckControl(*chart.item(), "charts_stencil_zoomed.png");

    // every pixel outside the item's rectangle (one pixel of rounding aside) is what the
    // screen showed without the chart
    const std::vector<std::uint8_t> after = Screen(w, h);
    ASSERT_EQ(before.size(), after.size());
    const engine::Bounds b = chart.item()->bounds();
    const engine::Vector3 p0 = MainCamera().WorldToScreenPoint(b.min()), p1 = MainCamera().WorldToScreenPoint(b.max());
    const int left = static_cast<int>(std::floor(p0.x)) - 1, right = static_cast<int>(std::ceil(p1.x)) + 1;
    const int bottom = static_cast<int>(std::floor(p0.y)) - 1, top = static_cast<int>(std::ceil(p1.y)) + 1;
    int outside = 0, changed = 0;
    for (int y = 0; y < h; ++y) {
        const int fromBottom = h - 1 - y; // pixel rows run from the top
        for (int x = 0; x < w; ++x) {
            if (x >= left && x <= right && fromBottom >= bottom && fromBottom <= top) continue;
            ++outside;
            const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
            if (before[i] != after[i] || before[i + 1] != after[i + 1] || before[i + 2] != after[i + 2]) ++changed;
        }
    }
    EXPECT_GT(outside, w * h / 2);
    EXPECT_EQ(0, changed);
}

TEST_F(ScreenshotChartViewsTest, ClassicChartWithTheSampleDocument) {
    const kplGui3dSystem::Widget made = kplGui3dSystem::Create3dChart();
    auto* shell = dynamic_cast<kplGui3dChart*>(made.component);
    ASSERT_NE(nullptr, shell);
    kplGui3dChartController& chart = shell->controller();
    // the classic chart draws on the classic layer; the main GUI camera shows it here
    chart.item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    // room on the left for the value labels, on the right for the last bar past the end
    Place(*chart.item(), -0.1f, 0.4f, 0.5f, 0.7f);
    chart.BuildFromJsonData(kplGui3dChartController::BuildDemoJson());
    ASSERT_EQ(5u, chart.content().charts().size());
    Check("charts_classic_sample.png");
}
