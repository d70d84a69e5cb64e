// The factory's chart creators on an app area of 6 x 10 with a row height of 1: the axes on the inset
// area, the legend box centred, the axes test and the sample documents of the chart model.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "toolkit/charts/kplGui3dChartDocument.h"
#include "widgets/charts/kplIGui3dTavAxisProController.h"
#include "widgets/charts/kplIGui3dTavChartInfoProController.h"

using namespace widgets_test;

namespace {

class FactoryChartsTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        engine::Screen::SetSize(1920, 640);
        InstallWidgets();
        kplGui3dPanels::InstallCreators();
        vnFactoryCreators::Install();
        Start(0, false);
        vnUtility::set_scaleFactor(1);
        vnUtility::set_scaleFactor(1 / vnUtility::CalculateHeightRow(0));
        vnScreen::SetAppWidth(6, false);
        vnScreen::SetAppHeight(10, false);
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
};

} // namespace

TEST_F(FactoryChartsTest, AxesTakeTheInsetAreaAndTheLegendBoxFiveByThreeRows) {
    kplIGui3dTavAxisProController* axes = vnFactory::CreateAxes().get();
    ASSERT_NE(axes, nullptr);
    EXPECT_EQ(axes->item()->name(), "chart");
    EXPECT_NEAR(axes->item()->size().x, 5, 1e-4);
    EXPECT_NEAR(axes->item()->size().y, 9, 1e-4);
    EXPECT_FLOAT_EQ(axes->item()->transform()->localPosition().z, -0.001f);
    EXPECT_EQ(axes->item()->layer(), kpl::Stage::Gui::System::mainLayerID());

    kplIGui3dTavChartInfoProController* box = vnFactory::CreateChartInfo("legend").get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->item()->name(), "legend");
    EXPECT_NEAR(box->item()->size().x, 5, 1e-4);
    EXPECT_NEAR(box->item()->size().y, 3, 1e-4);
}

TEST_F(FactoryChartsTest, TheAxesTestFollowsTheScreenAndTheSampleDocumentsRead) {
    kplIGui3dTavAxisProController* axes = vnFactoryCreators::CreateAxesTest().get();
    ASSERT_NE(axes, nullptr);
    EXPECT_EQ(axes->Min(), -10);
    EXPECT_EQ(axes->Max(), 10);
    vnScreen::SetAppWidth(8, false);
    axes->item()->onScreenChangedCallback()(1920, 640);
    EXPECT_NEAR(axes->item()->size().x, 7, 1e-4);
    EXPECT_FLOAT_EQ(axes->item()->transform()->localPosition().z, -0.001f);

    const auto docs = vnFactoryCreators::createTestChart();
    const auto line = kplGui3dChartDocument::Read(docs[0], {kplGui3dChartDocument::EFlavour::Classic, false});
    ASSERT_EQ(line.status, kplGui3dChartDocument::EStatus::Accepted) << line.error;
    ASSERT_EQ(line.series.size(), 1u);
    EXPECT_EQ(line.series[0].kind, EChartType::Line);
    EXPECT_EQ(line.series[0].points.size(), 10u);
    // the axis document carries the hour labels in a fractional font size (0.3 row heights), which
    // the chart views do not read; its series and title are there
    EXPECT_NE(docs[1].find("\"type\":\"mixedline\""), std::string::npos);
    EXPECT_NE(docs[1].find("\"name\":\"test\""), std::string::npos);
}
