// Headless screen of the app's year timer calendar on a started GUI system with the real
// Tav skin, upright (1080 x 1920) and landscape (1280 x 720), compared with its reviewed
// reference: three timers over May 2024, the first current, today (the 15th) given to
// the third.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/timers/kplGui3dTavYearTimerCalendarPro.h"

#include <string>

using namespace widgets_test;

namespace {

// One run of the screen: its size in pixels, the suffix put before .png in the reference's name,
// and the name of the test instance. The landscape entry, for example, is compared with
// timers_year_timer_calendar_landscape.png.
struct ScreenSize {
    int width, height;
    const char* suffix;
    const char* name;
};
const ScreenSize kSizes[] = {{1080, 1920, "", "Upright"}, {1280, 720, "_landscape", "Landscape"}};

class ScreenshotYearTimerCalendarTest : public WidgetsScreenTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The clock is set and hooked before the screen starts, so a widget that asks for today
    // already finds 15 May 2024. The result of StartScreen is kept instead of asserted, which lets
    // the test body skip when there is no context.
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 15, 9, 41));
        m_hooks.Install(clock);
        m_started = StartScreen(GetParam().width, GetParam().height);
    }
    // The base ends the widgets first, while the hooks still answer with the test's clock.
    void TearDown() override {
        WidgetsScreenTest::TearDown();
        m_hooks.Uninstall();
    }
    toolkit_test::TimeControlsHooks m_hooks;
    bool m_started = false;
};

} // namespace

TEST_P(ScreenshotYearTimerCalendarTest, ThreeTimersOverOneMonth) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& calendar = Make<kplGui3dTavYearTimerCalendarPro>("_yearTimerCalendar");
    const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    const engine::Vector3 min = camera->worldViewMin(), delta = camera->worldViewDelta();
    // Items extend downwards from their top edge, so the calendar is placed at min.y + delta.y to
    // cover the whole view.
    Place(*calendar.item(), min.x, min.y + delta.y, delta.x, delta.y);
    calendar.set_label("Irrigation");
    for (const char* name : {"Lawn", "Beds", "Hedge"}) calendar.AddTimer(name);
    // No day stands in two of these lists, so the order of the loops does not matter.
    for (int d : {2, 6, 9, 13, 16}) calendar.SetTimerDay(0, 2024, 5, static_cast<std::uint8_t>(d));
    for (int d : {20, 23, 27, 30}) calendar.SetTimerDay(1, 2024, 5, static_cast<std::uint8_t>(d));
    for (int d : {15, 29}) calendar.SetTimerDay(2, 2024, 5, static_cast<std::uint8_t>(d));
    calendar.set_currentTimer(0);
    calendar.Update();
    Check(std::string("timers_year_timer_calendar") + GetParam().suffix + ".png");
}

// GoogleTest builds the test's name from this string, so each name in kSizes must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotYearTimerCalendarTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) { return std::string(size.param.name); });
