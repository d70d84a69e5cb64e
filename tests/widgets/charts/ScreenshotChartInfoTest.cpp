// Headless screen of the chart legend box on the started GUI system with the real Tav skin at
// 1080 x 1920: three rows (the time under the time line, then two series values) in a box of a
// third of a chart panel's width by 0.8 row heights per row, as the chart panel sizes it, and
// beside it the narrower legend of a one-series chart (the time and its value).
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Color.h"
#include "widgets/charts/kplGui3dTavChartInfoPro.h"
#include "widgets/rows/kplGui3dTavRowInfoColorTextPro.h"

using namespace widgets_test;

namespace {

class ScreenshotChartInfoTest : public WidgetsScreenTest {
protected:
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        vnFactory::InstallCreateInfoColorText([](const std::string& name) {
            auto& row = Make<kplGui3dTavRowInfoColorTextPro>(name.c_str());
            return kplControllerRef<kplIGui3dTavRowInfoColorTextProController>(&row, nullptr);
        });
    }
    void TearDown() override {
        vnFactory::InstallCreateInfoColorText({});
        WidgetsScreenTest::TearDown();
    }
};

} // namespace

TEST_F(ScreenshotChartInfoTest, LegendBoxWithThreeRowsAndAOneSeriesLegend) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    const float panel = 1.0f, r = RowH();
    auto& box = Make<kplGui3dTavChartInfoPro>("_chartInfo");
    Place(*box.item(), -0.5f, 0.6f, panel / 3 * 1.4f, 3 * 0.8f * r);
    box.Update();
    box.RemoveAllRow();
    box.addRow("14:30", engine::Color::white(), "", engine::Color::white());
    box.addRow("Power", engine::Color(0.25f, 0.73f, 0.94f, 1), "1.52 kW", engine::Color::white());
    box.addRow("Energy", engine::Color(0.95f, 0.6f, 0.2f, 1), "12.4 kWh", engine::Color::white());
    auto& single = Make<kplGui3dTavChartInfoPro>("_single");
    Place(*single.item(), 0.05f, 0.6f, 0.45f, 2 * 0.8f * r);
    single.Update();
    single.RemoveAllRow();
    single.addRow("Time", engine::Color::white(), "7:12", engine::Color::white());
    single.addRow("Energy", engine::Color(0.25f, 0.73f, 0.94f, 1), "0.29 kWh", engine::Color::white());
    Frames(2);
    Check("charts_legend_box.png");
}
