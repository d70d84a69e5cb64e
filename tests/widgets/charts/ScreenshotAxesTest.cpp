// Headless screens of the chart axes on the started GUI system with the real Tav skin: a daily, a
// weekly and an annual axis one above the other, each with a line series drawn by the pan-and-zoom
// chart over its plot area, as the chart panel places it; at 1080 x 1920 and 1280 x 720.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "platform/Culture.h"
#include "toolkit/charts/kplGui3dChartPro.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "widgets/charts/ChartModel.h"
#include "widgets/charts/kplGui3dTavAxisPro.h"

#include <cmath>
#include <string>
#include <vector>

using namespace widgets_test;
using namespace Assets::vn::Models::Chart::ChartModel;

namespace {

class ScreenshotAxesTest : public WidgetsScreenTest {
protected:
    // One axis of kind `type` with a line of `n` samples over its plot area, its top at y and, as
    // the chart panel places it, moved left by half the share its value labels take, so that the
    // plot stands centred on the band from x to x + w.
    void AddAxes(const char* type, float x, float y, float w, float h, int n, double phase) {
        auto& axes = Make<kplGui3dTavAxisPro>(type);
        x -= w * (1 - axes.scaleAxis().x) / 2;
        Place(*axes.item(), x, y, w, h);
        axes.SetData("kW", std::string(type), -20, 40, "FFFFFFFF", "FFFFFF40", "FFFFFFFF", -0.001f);
        axes.DrawLines(0, 1, *platform::DateTime::FromParts(2024, 2, 12));
        std::vector<PointModel> points;
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / (n - 1);
            points.emplace_back(t, 10 + 22 * std::sin(6.2832 * t + phase));
        }
        ChartModel model;
        auto line = std::make_shared<ChartLineModel>(points, -20, 40);
        line->Lines()->setRGBAColor("F0A030FF"); // the demo chart's orange
        model.AddChartItem(line);
        auto& chart = Make<kplGui3dChartPro>((std::string(type) + "_line").c_str());
        const engine::Vector2 share = axes.scaleAxis();
        Place(*chart.item(), x + w * (1 - share.x), y, w * share.x, h * share.y);
        chart.item()->transform()->set_localPosition(chart.item()->transform()->localPosition() +
                                                     engine::Vector3{0, 0, axes.zHeight() - 0.002f});
        chart.BuildFromJsonData(model.DrawGraphic());
        chart.Update();
    }
    void AddThree(float width, float height) {
        const float w = width * 0.9f, h = height * 0.22f;
        const float x = -w / 2, top = height * 0.43f, step = height * 0.31f;
        AddAxes("day", x, top, w, h, 25, 0);
        AddAxes("week", x, top - step, w, h, 8, 1);
        AddAxes("year", x, top - 2 * step, w, h, 13, 2);
    }
};

} // namespace

TEST_F(ScreenshotAxesTest, DailyWeeklyAndAnnualAxesWithALineOnAPortraitScreen) {
    if (!StartScreen()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    const platform::CultureScope keepCulture(platform::Culture::Current());
    kplGui3dMeshText::set_locale("en-US");
    AddThree(2.0f * 1080 / 1920, 2.0f);
    Frames(3); // the glyphs the labels added reach the font atlas
    Check("charts_axes.png");
}

TEST_F(ScreenshotAxesTest, DailyWeeklyAndAnnualAxesWithALineOnALandscapeScreen) {
    if (!StartScreen(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    const platform::CultureScope keepCulture(platform::Culture::Current());
    kplGui3dMeshText::set_locale("en-US");
    AddThree(2.0f * 1280 / 720, 2.0f);
    Frames(3);
    Check("charts_axes_landscape.png");
}
