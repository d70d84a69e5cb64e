// Headless screens of the chart panel made by the widget factory inside a pop-up, as the chart
// controller shows it: a day of energy readings (columns of the hours under a line of the power),
// the date, the arrows, the date-picker button and the view selector, and the knob dragged to the
// afternoon with the legend reading the values under the line; upright and on a landscape screen.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "toolkit/charts/kplIGui3dChartProController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/charts/kplGui3dTavChartProController.h"

#include <cmath>
#include <string>

using namespace widgets_test;

namespace {

// A day: 24 hourly columns of the energy and a line of the power every ten minutes.
std::string DayDocument() {
    std::string bars, points;
    for (int h = 0; h < 24; ++h) {
        const double e = 0.2 + 0.6 * std::pow(std::sin(3.14159 * (h - 5) / 16.0), 2) * (h >= 6 && h <= 21 ? 1 : 0.2);
        if (h) bars += ",";
        bars += R"({"x":")" + std::to_string(h / 24.0) + R"(","w":")" + std::to_string(0.8 / 24) + R"(","steps":[")" +
                std::to_string(e) + R"("],"rgba":["40C0F0C0"]})";
    }
    for (int m = 0; m <= 144; ++m) {
        const double t = m / 144.0;
        const double p =
            0.15 + 0.5 * std::exp(-std::pow((t - 0.33) / 0.06, 2)) + 0.6 * std::exp(-std::pow((t - 0.8) / 0.08, 2));
        if (m) points += ",";
        points += R"({"x":")" + std::to_string(t) + R"(","y":")" + std::to_string(p) + R"("})";
    }
    return R"({"text":[],"data":[)"
           R"({"name":"kWh|Energy","type":"column","charttype":"day","min":"0","max":"1",)"
           R"("bg_rgba":"00000000","text_rgba":"FFFFFFFF","grid_rgba":"FFFFFF30","axis_rgba":"F0A030FF","bars":[)" +
           bars +
           R"(]},{"name":"kW|Power","type":"line","min":"0","max":"1","bg_rgba":"00000000","rgba":"F0A030FF",)"
           R"("points":[)" +
           points + "]}]}";
}

class ScreenshotChartPanelTest : public WidgetsScreenTest {
protected:
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        kplGui3dMeshText::set_locale("");
        WidgetsScreenTest::TearDown();
    }
    bool Start(int width, int height) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        kplGui3dMeshText::set_locale(toolkit_test::kScreensLocale);
        StartPanels(true);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    // The pop-up and its panel as the chart controller opens them, with the knob dragged to
    // `fraction` of the plot.
    void Show(float fraction) {
        kplIGui3dTavPopUpProController* popUp = vnFactory::CreatePopUp().get();
        popUp->set_title("Consumption");
        popUp->set_iconColor({0, 0, 0, 0});
        kplIGui3dItem& frame = *popUp->item();
        frame.set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        frame.AlignToScreen(vnScreen::AlignmentMode());
        popUp->Update();
        kpl::Stage::Gui::System::ShowLayerPopUp(popUp);
        auto* panel = dynamic_cast<kplGui3dTavChartProController*>(vnFactory::CreateChart().get());
        const float r = vnUtility::CalculateHeightRow(0);
        panel->item()->set_size({frame.size().x, frame.size().y - r, 0});
        const engine::Vector3 at = frame.transform()->localPosition();
        panel->item()->transform()->set_localPosition({at.x, at.y - r, at.z - 0.001f});
        panel->Update();
        panel->SetColor({255, 255, 255, 255});
        panel->set_currentDate(platform::DateTime::FromParts(2024, 5, 14).value());
        const kplGui3dAtlas& sheet = *Skin().icons();
        for (const char* cell : {"sunrise", "sunset", "repeat", "repeat_one"})
            panel->viewSelector()->AddItem("", engine::Color::white(), sheet.texture(), sheet.Get(cell));
        panel->viewSelector()->set_selectedItem(0);
        panel->viewSelector()->set_eVisualItemsStyle(kplGui3dDropDownProControllerEVisualItemsStyle::Auto);
        panel->viewSelector()->Update();
        const engine::Vector4 search = sheet.Get("search");
        panel->SetDatePickerButton(sheet.texture(), {255, 255, 255, 255}, {search.x, search.y, 0},
                                   {search.z, search.w, 0}, {64, 64});
        popUp->list()->AddItem(panel, kpl::Value{}, false);
        panel->SetData(DayDocument());
        Frames(1);
        // the knob dragged along the plot
        kplIGui3dItem& knob = *panel->timeLineButton()->item();
        const kplIGui3dItem& plot = *panel->chart()->item();
        const float x = plot.transform()->localPosition().x + fraction * plot.size().x - knob.size().x / 2 +
                        panel->timeLine()->item()->size().x;
        const engine::Vector3 k = knob.transform()->localPosition();
        panel->onTimeLineDown();
        knob.transform()->set_localPosition({x, k.y, k.z});
        panel->onTimeLineMove();
        panel->onTimeLineDrag();
        Frames(2);
    }
};

} // namespace

TEST_F(ScreenshotChartPanelTest, ADayWithTheLegendUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Show(0.8f);
    Check("chart_panel_1080x1920.png");
}

TEST_F(ScreenshotChartPanelTest, ADayWithTheLegendLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Show(0.3f);
    Check("chart_panel_1280x720.png");
}
