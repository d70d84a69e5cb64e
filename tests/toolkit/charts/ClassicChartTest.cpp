// The classic chart on a started GUI system: where it reads a document differently from
// the pan-and-zoom chart (an unknown kind drawn as columns, "rgba" required on the line
// kinds and put into the mesh data, optional "bars" that keep the old ones), its fixed
// depths, its creator and its show routine.
#include "tests/toolkit/PanelsTestSupport.h"

#include "engine/render/Mesh.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/charts/kplGui3dChart.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dMeshText.h"

#include <string>

using namespace toolkit_test;
using engine::Color;

namespace {

const std::string kPoints = R"(,"points":[{"x":"0","y":"0"},{"x":"0.5","y":"1"},{"x":"1","y":"0.5"}])";
const std::string kBars = R"(,"bars":[{"x":"0","w":"0.2","steps":["0.5","0.25"],"rgba":["FF0000FF","00FF00FF"]},)"
                          R"({"x":"0.5","w":"0.2","steps":["-0.5"],"rgba":["0000FFFF"]}])";
std::string Series(const std::string& type, const std::string& extra) {
    return R"({"type":")" + type + R"(","min":"-1","max":"1","bg_rgba":"334455FF")" + extra + "}";
}
std::string Doc(const std::string& data) {
    return R"({"text":[{"name":"A","x":"0.5","y":"0.5","r":"0","s":"n","a":"mc","pt":"17"}],"data":[)" + data + "]}";
}

class ClassicChartTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
        const kplGui3dSystem::Widget w = kplGui3dSystem::Create3dChart();
        shell = dynamic_cast<kplGui3dChart*>(w.component);
        ASSERT_NE(nullptr, shell);
        chart = &shell->controller();
        Place(*chart->item(), -0.5f, 0.5f, 1, 0.6f);
    }
    const kplGui3dMeshChart& mesh(std::size_t i) const { return *chart->content().charts().at(i).mesh; }

    kplGui3dChart* shell = nullptr;
    kplGui3dChartController* chart = nullptr;
};

} // namespace

TEST_F(ClassicChartTest, MadeByTheClassicCreatorOnItsLayer) {
    EXPECT_EQ("kplGui3dChartController", chart->item()->name());
    EXPECT_EQ(kplGui3dSystem::layerID(), chart->item()->layer());
    EXPECT_EQ(1u, chart->content().charts().size());
    EXPECT_EQ(chart->item()->layer(), mesh(0).gameObject()->layer());
    EXPECT_EQ(0, chart->backgroundColor().a);
}

TEST_F(ClassicChartTest, ReadsTheClassicWay) {
    tavtest::LogCapture log;
    // an unknown kind with bars is drawn as columns, its "rgba" not needed
    chart->BuildFromJsonData(Doc(Series("bargraph", kBars)));
    EXPECT_EQ(EChartType::Column, mesh(0).eType());
    EXPECT_EQ(12u, mesh(0).mesh()->vertexCount());
    EXPECT_EQ(Color(0.2f, 0.26666668f, 0.33333334f, 1), chart->backgroundColor());
    // the series colour goes into the data, the tint stays white
    chart->BuildFromJsonData(Doc(Series("arealine", R"(,"rgba":"FF0000FF")" + kPoints)));
    EXPECT_EQ(Color::white(), mesh(0).color());
    EXPECT_EQ(Color(1, 0, 0, 1), mesh(0).mesh()->colors().at(0));
    chart->BuildFromJsonData(Doc(Series("line", R"(,"rgba":"00FF00FF")" + kPoints)));
    EXPECT_EQ(Color::white(), mesh(0).color());
    EXPECT_EQ(Color(0, 1, 0, 1), mesh(0).mesh()->colors().at(2));
    // an empty "rgba" draws white
    chart->BuildFromJsonData(Doc(Series("arealine", R"(,"rgba":"")" + kPoints)));
    EXPECT_EQ(Color::white(), mesh(0).mesh()->colors().at(0));
    EXPECT_GT(mesh(0).mesh()->vertexCount(), 0u);
    // "name" is not read, so not even a null one faults
    chart->BuildFromJsonData(
        Doc(R"({"name":null,"type":"line","min":"0","max":"1","bg_rgba":"0","rgba":"")" + kPoints + "}"));
    EXPECT_EQ("kplGui3dMeshChart0", mesh(0).gameObject()->name());
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());

    // without "rgba" a line kind rejects the document
    chart->BuildFromJsonData(Doc(Series("arealine", kPoints)));
    EXPECT_EQ(0u, mesh(0).mesh()->vertexCount());
    EXPECT_EQ(0, chart->backgroundColor().a);
    EXPECT_EQ(1u, chart->content().texts().size());
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_NE(std::string::npos, log.Lines()[0].find("data[0].rgba")) << log.Lines()[0];
}

TEST_F(ClassicChartTest, AColumnWithoutBarsKeepsTheOldBars) {
    chart->BuildFromJsonData(Doc(Series("line", R"(,"rgba":"FFFFFFFF")" + kPoints) + "," + Series("column", kBars)));
    ASSERT_EQ(2u, chart->content().charts().size());
    ASSERT_EQ(12u, mesh(1).mesh()->vertexCount());
    chart->BuildFromJsonData(Doc(Series("line", R"(,"rgba":"FFFFFFFF")" + kPoints) + "," + Series("column", "")));
    EXPECT_EQ(12u, mesh(1).mesh()->vertexCount());
    // a rejected document leaves one empty series
    chart->BuildFromJsonData("not json");
    EXPECT_EQ(1u, chart->content().charts().size());
    EXPECT_EQ(0u, mesh(0).mesh()->vertexCount());
}

TEST_F(ClassicChartTest, FixedDepthsAndNoZoom) {
    chart->BuildFromJsonData(
        Doc(Series("column", kBars) + "," + Series("column", kBars) + "," + Series("column", kBars)));
    EXPECT_EQ(0, chart->zHeight());
    EXPECT_NEAR(-0.01f, chart->text()->transform()->localPosition().z, 1e-6f);
    ASSERT_EQ(1u, chart->content().texts().size());
    const kplGui3dMeshText& label = *chart->content().texts()[0].text;
    EXPECT_NEAR(-0.023f, label.transform()->localPosition().z, 1e-6f);
    // the series and labels are the item's own children: nothing moves them
    EXPECT_EQ(chart->item()->transform(), label.transform()->parent());
    EXPECT_NEAR(0.5f, label.transform()->localPosition().x, 1e-6f);
    EXPECT_NEAR(-0.3f, label.transform()->localPosition().y, 1e-6f);
}

TEST_F(ClassicChartTest, ShowRoutineEndsAtScaleOne) {
    chart->set_scale(0);
    shell->StartRoutine(shell->co_show());
    Frames(12, 0.125);
    EXPECT_EQ(1, chart->scale());
}
