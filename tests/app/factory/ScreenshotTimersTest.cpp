// Headless screens of the date-time picker (on its date tab and on its time tab, the tabs
// drawn by the stand-in image widget), the countdown panel at 30 seconds and the week
// scheduler panel, made by the widget factory with "now" on the fake clock (Tuesday
// 5 March 2024, 09:41); upright and on a landscape screen.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/entry/kplIGui3dTavSchedulerProController.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/timers/kplIGui3dTavCountdownProController.h"

#include <string>
#include <utility>

using namespace widgets_test;
using toolkit_test::Local;

namespace {

class ScreenshotTimersTest : public WidgetsScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
        m_hooks.Uninstall();
    }
    bool Start() {
        const auto [width, height] = GetParam();
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        toolkit_test::SetNow(clock, Local(2024, 3, 5, 9, 41));
        m_hooks.Install(clock);
        engine::Screen::SetSize(width, height);
        StartPanels(true, 0);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    static std::string Name(const char* what) {
        const auto [width, height] = GetParam();
        return std::string(what) + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    }

    toolkit_test::TimeControlsHooks m_hooks;
};

} // namespace

TEST_P(ScreenshotTimersTest, TheDateTimePickerOnItsDateAndTimeTabs) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplIGui3dTavDateTimePickerProController* picker = vnFactory::CreateDateTimePicker("_dateTimePicker").get();
    ASSERT_NE(picker, nullptr);
    picker->SetValue(Local(2024, 3, 12, 10, 30), true);
    picker->SetMode(EDateTimePickerMode::Date);
    picker->Update();
    Frames(2);
    Check(Name("date_time_picker_date"));
    picker->SetMode(EDateTimePickerMode::Time);
    Frames(2);
    Check(Name("date_time_picker_time"));
}

TEST_P(ScreenshotTimersTest, TheCountdownAtThirtySeconds) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplIGui3dTavCountdownProController* countdown = vnFactory::CreateCountdown().get();
    ASSERT_NE(countdown, nullptr);
    countdown->set_time(platform::TimeSpan(30 * platform::TimeSpan::TicksPerSecond));
    Frames(2);
    Check(Name("countdown_30"));
}

TEST_P(ScreenshotTimersTest, TheWeekScheduler) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ASSERT_NE(vnFactory::CreateScheduler().get(), nullptr);
    Frames(2);
    Check(Name("week_scheduler"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotTimersTest, ::testing::Values(std::pair{1080, 1920}, std::pair{1280, 720}));
