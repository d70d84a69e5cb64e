// Screens of the chart and bar-graph meshes, rendered headlessly and compared with
// reviewed references in tests/fixtures/screens/ (tools/refresh-screens renders them
// again after a reviewed change of the look).
#include "tests/toolkit/ScreenshotSupport.h"

#include "engine/Quaternion.h"
#include "toolkit/charts/kplGui3dMeshBarGraph.h"
#include "toolkit/charts/kplGui3dMeshChart.h"

using engine::Color;
using engine::Vector3;

namespace {

class ScreenshotChartTest : public toolkit_test::ScreenshotFixture {
protected:
    void StartWithCamera(int width, int height) {
        Start(width, height);
        if (!IsSkipped()) MakeCamera();
    }

    // A chart turned as its owners turn it: positions to the right, values upwards,
    // its origin at (x, y).
    static void Place(kplGui3dMeshChart& chart, float x, float y, float z) {
        chart.gameObject()->set_layer(30);
        chart.transform()->set_position({x, y, z});
        chart.transform()->set_rotation(engine::Quaternion::Euler(0, 0, 90));
    }
};

} // namespace

// 96 x 64 pixels (3 x 2 world units): columns with a negative step, an area that
// crosses zero, and a line on top of it.
TEST_F(ScreenshotChartTest, ColumnsAreaAndLine) {
    StartWithCamera(96, 64);
    if (IsSkipped()) return;
    const Vector3 canvas{0.8f, 2.6f, 1}; // values x 0.8 upwards, positions x 2.6 to the right

    kplGui3dMeshChart columns;
    columns.Init();
    Place(columns, -1.3f, 0.2f, 0);
    columns.set_canvasSize(canvas);
    columns.SetColumn(3, std::make_shared<std::vector<int>>(std::vector<int>{2, 1, 3}),
                      std::make_shared<std::vector<float>>(std::vector<float>{0.05f, 0.4f, 0.75f}),
                      std::make_shared<std::vector<float>>(std::vector<float>{0.2f, 0.2f, 0.2f}),
                      std::make_shared<std::vector<float>>(std::vector<float>{0.5f, 0.3f, 0.9f, 0.4f, -0.6f, 0.3f}),
                      std::make_shared<std::vector<Color>>(std::vector<Color>{{0.2f, 0.5f, 0.9f, 1},
                                                                              {0.4f, 0.7f, 1, 1},
                                                                              {0.95f, 0.6f, 0.1f, 1},
                                                                              {0.3f, 0.8f, 0.4f, 1},
                                                                              {0.9f, 0.3f, 0.3f, 1},
                                                                              {0.6f, 0.9f, 0.6f, 1}}));
    columns.set_eType(EChartType::Column);
    columns.Update();

    kplGui3dMeshChart area;
    area.Init();
    Place(area, -1.3f, -0.6f, -0.001f);
    area.set_canvasSize({0.5f, 2.6f, 1});
    area.set_eType(EChartType::AreaLine);
    area.SetAreaLine({{0, 0.2f, 0}, {0.25f, 0.6f, 0}, {0.5f, -0.5f, 0}, {0.75f, -0.2f, 0}, {1, 0.5f, 0}},
                     {0.3f, 0.6f, 1, 0.6f});
    area.Update();

    kplGui3dMeshChart line;
    line.Init();
    Place(line, -1.3f, -0.6f, -0.002f);
    line.set_canvasSize({0.5f, 2.6f, 1});
    line.set_eType(EChartType::Line);
    line.SetLine({{0, 0.2f, 0}, {0.25f, 0.6f, 0}, {0.5f, -0.5f, 0}, {0.75f, -0.2f, 0}, {1, 0.5f, 0}},
                 std::vector<Color>(5, Color::white()));
    line.Update();

    kplGui3dMeshChart axes;
    axes.Init();
    Place(axes, -1.3f, -0.6f, -0.003f);
    axes.set_eType(EChartType::MixedLine);
    axes.set_canvasSize({1, 2.6f, 1});
    axes.SetMixedLine({{0, 0, 0}, {1, 0, 0}, {0, -0.35f, 0}, {0, 1.5f, 0}}, std::vector<Color>(4, Color::gray()));
    axes.Update();
    Check("toolkit_chart.png");
}

// 96 x 64 pixels: a rising bar graph lit to 70 %, a square one lit to 40 % and a
// circular one lit to 55 %, all with the default gradient.
TEST_F(ScreenshotChartTest, BarGraphs) {
    StartWithCamera(96, 64);
    if (IsSkipped()) return;
    struct Graph {
        EBarGraphVisual look;
        int bars;
        float x, y, w, h, level;
    } graphs[] = {{EBarGraphVisual::SquareIncrease, 10, -1.4f, 0.9f, 1.3f, 0.8f, 0.7f},
                  {EBarGraphVisual::Square, 12, -1.4f, -0.2f, 1.3f, 0.5f, 0.4f},
                  {EBarGraphVisual::Circle, 16, 0.15f, 0.65f, 1.3f, 1.3f, 0.55f}};
    std::vector<std::unique_ptr<kplGui3dMeshBarGraph>> keep;
    for (const auto& g : graphs) {
        auto mesh = std::make_unique<kplGui3dMeshBarGraph>();
        mesh->Init();
        mesh->gameObject()->set_layer(30);
        mesh->transform()->set_position({g.x, g.y, 0});
        mesh->set_size({g.w, g.h, 0});
        mesh->Rebuild(g.bars, g.look, EBarGraphOrientation::Horizontal);
        mesh->Update();
        mesh->SetPosition(g.level);
        keep.push_back(std::move(mesh));
    }
    Check("toolkit_bar_graphs.png");
}
