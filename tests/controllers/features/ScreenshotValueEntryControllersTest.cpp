// Headless screens of the value-entry controllers on the factory's real widgets,
// compared with their reviewed references, upright (1080 x 1920) and landscape
// (1280 x 720): the year timer calendar a week-timer calendar row opened over the app
// area, and the PIN keypad a PIN-pad row opened in its pop-up over a page.
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "controllers/features/pinPadMVController.h"
#include "controllers/features/weekTimerCalendarMVController.h"
#include "services/vnScreen.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPinPadProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"

#include <memory>
#include <string>

using namespace controllers_test;

namespace {

struct ScreenSize {
    int width, height;
    const char* suffix;
    const char* name;
};
const ScreenSize kSizes[] = {{1080, 1920, "1080x1920", "Upright"}, {1280, 720, "1280x720", "Landscape"}};

class ScreenshotValueEntryControllersTest : public widgets_test::CommandRowFixture<widgets_test::WidgetsScreenTest>,
                                            public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        CommandRowFixture::SetUp();
        toolkit_test::SetNow(clock, toolkit_test::Local(2025, 3, 3, 9, 41));
        m_hooks.Install(clock);
        m_started = StartScreen(GetParam().width, GetParam().height);
        if (!m_started) return;
        vnFactoryCreators::Install();
        vnUtility::set_textMeshesLocale("en-US");
        const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
        view = camera->worldViewDelta();
        top = camera->worldViewMin().y + view.y;
        left = camera->worldViewMin().x;
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        tav.sceneRoot = &scene;
    }
    void TearDown() override {
        if (controller) controller->Destroy();
        controller.reset();
        if (m_started) vnFactoryCreators::Uninstall();
        CommandRowFixture::TearDown();
        m_hooks.Uninstall();
    }
    // A page of rows: the row under test second, between two switch rows.
    template <class Row>
    void Page(Row* row, const char* label) {
        const float R = RowH();
        float y = top - 0.1f;
        auto place = [&](kplIGui3dBaseController& r, kplGui3dTavRowProController* base, const char* text) {
            Place(*r.item(), left + 0.05f, y, view.x - 0.1f, R);
            if (base) base->set_label(text);
            r.Update();
            y -= R + 0.02f;
        };
        kplIGui3dTavRowSwitchProController* lamp = vnFactory::CreateSwitch("lamp").get();
        place(*lamp, lamp->baseItemRow(), "Desk lamp");
        place(*row, row->baseItemRow(), label);
        kplIGui3dTavRowSwitchProController* fan = vnFactory::CreateSwitch("fan").get();
        place(*fan, fan->baseItemRow(), "Fan");
        Frames(1);
    }

    toolkit_test::TimeControlsHooks m_hooks;
    bool m_started = false;
    engine::Vector3 view;
    float top = 0, left = 0;
    SG::Scene scene;
    tavtest::RecordingTavClientController tav;
    std::unique_ptr<vnDisplayMVController> controller;
};

} // namespace

TEST_P(ScreenshotValueEntryControllersTest, TheOpenWeekTimerCalendar) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    SG::WeekTimerCalendar node{&scene};
    node.reference = "131";
    node.name = "Kitchen calendar";
    node.timersCalendar().AddTimer(7, "Work days");
    node.timersCalendar().AddTimer(9, "Holidays");
    node.SetValue(scene_test::MakeTextFrame(
        131, kpl::EProtocolDataFrameScope::Response,
        R"({"timers":[{"tid":"7","days":[20250303,20250304,20250310,20250311]},{"tid":"9","days":[20250314,20250321]}]})"));
    kplIGui3dTavRowWeekTimerCalendarProController* row = vnFactory::CreateWeekTimerCalendarRow("calendar").get();
    Page(row, "Kitchen calendar");
    controller = std::make_unique<weekTimerCalendarMVController>(&node, &tav, row, nullptr, nullptr);
    row->onYearTimerCalendarPopUpClick()(row);
    Frames(8); // the calendar's opening animation
    Check(std::string("controllers_week_timer_calendar_") + GetParam().suffix + ".png");
}

TEST_P(ScreenshotValueEntryControllersTest, ThePinPadOverAPage) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    SG::PinPad node{&scene};
    node.reference = "132";
    node.name = "Alarm keypad";
    kplIGui3dTavRowPinPadProController* row = vnFactory::CreatePinPadRow("pin").get();
    Page(row, "Alarm keypad");
    controller = std::make_unique<pinPadMVController>(&node, &tav, row, std::nullopt, nullptr, nullptr);
    row->onPopUpClick()(row);
    Frames(8);
    Check(std::string("controllers_pin_pad_") + GetParam().suffix + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotValueEntryControllersTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) { return std::string(size.param.name); });
