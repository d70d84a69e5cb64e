// The toolkit demo's pages drawn headlessly, each at 1080 x 1920 and 1280 x 720, against
// the reviewed references in tests/fixtures/screens/ (kpl_gui_demo_<page>_<size>.png):
// the toolkit's visual regression suite. tools/refresh-screens --demo-page NAME draws
// one page again.
#include "tests/extras/ToolkitDemoTestSupport.h"
#include "tests/toolkit/ScreenshotSupport.h"

#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "toolkit/core/kplMathUtility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>

namespace {

using namespace demo_test;

// Width and height in pixels. One pair sizes the device, the engine's screen and the reference's
// file name, so the three stay in step.
struct ScreenSize {
    int width, height;
};

class ToolkitDemoScreenshotTest : public ToolkitDemoTest,
                                  public ::testing::WithParamInterface<std::tuple<const char*, ScreenSize>> {
protected:
    // The base fixture goes down first, while the device and the default clock are still in place.
    // The default clock points at the test's own clock, so it is cleared to keep later tests from
    // reading it.
    void TearDown() override {
        ToolkitDemoTest::TearDown();
        m_device.Stop();
        platform::SetDefaultClock(nullptr);
    }
    // Two saved connections for the login page (no passwords).
    static void StoreAccounts() {
        kpl::Storage::Data::Setting::set_pathDb((platform::UserDataDir() / "setting.ruvo").string());
        kpl::Storage::Data::Setting::Create();
        kpl::kplAccounts accounts;
        accounts.LoadStorage();
        // One favourite and one ordinary account, so the page has both kinds to draw. "Home" gets
        // the host Home.example:18000.
        for (const auto& [name, favourite] : {std::pair{"Home", true}, {"Office", false}}) {
            kpl::kplAccount a;
            a.set_name(name);
            a.set_host(std::string(name) + ".example:18000");
            a.set_user("user");
            a.set_isFavorite(favourite);
            accounts.AddStorage(a);
        }
    }

    toolkit_test::ScreenDevice m_device;
};

TEST_P(ToolkitDemoScreenshotTest, Page) {
    const auto& [page, screen] = GetParam();
    std::string error;
    // The device has to run before a page is built. A machine without a context skips the test
    // instead of failing it, and TearDown still runs then.
    if (!m_device.Start(screen.width, screen.height, &error))
        GTEST_SKIP() << "no headless OpenGL ES 3 context: " << error;
    engine::Screen::SetSize(screen.width, screen.height);
    // Set before Begin builds the page, so that random values repeat from run to run.
    kplMathUtility::SetRandomSeed(1);
    // the calendars show a fixed today: Thursday 30 May 2024, 09:41
    clock.SetWall(std::chrono::system_clock::time_point(std::chrono::milliseconds(
        platform::DateTime::FromParts(2024, 5, 30, 9, 41, 0, 0, platform::DateTime::Kind::Local)->ToUnixMs())));
    platform::SetDefaultClock(&clock);
    // The accounts must be stored before Begin, because the page reads them while it is built.
    if (std::string(page) == "create_login") StoreAccounts();
    kpl_gui_demo& d = Begin({page});
    ASSERT_EQ(1u, d.built().size()) << page;
    // 2 s at the default step of 0.125 s.
    Frames(16); // the fades in
    // The portrait list page, for example, is compared with
    // kpl_gui_demo_create_list_1080x1920.png.
    toolkit_test::ScreenDevice::Check("kpl_gui_demo_" + std::string(page) + "_" + std::to_string(screen.width) + "x" +
                                      std::to_string(screen.height) + ".png");
}

// 24 pages by 2 sizes make 48 tests. The last argument names them after page and size, such as
// create_tab_1080x1920; a page added here needs a reference for both sizes.
INSTANTIATE_TEST_SUITE_P(
    Pages, ToolkitDemoScreenshotTest,
    ::testing::Combine(::testing::Values("create_tab", "create_line_border", "create_scroll_bar", "create_drop_down",
                                         "create_message_box", "create_resize", "create_list", "create_image",
                                         "create_slider", "create_color", "create_login", "create_popup",
                                         "create_button", "create_button_matrix", "create_loader", "create_title_bar",
                                         "create_window", "create_year_calendar", "create_numeric_pad", "create_days",
                                         "create_event", "create_event_summary", "create_timer",
                                         "create_year_timer_calendar"),
                       ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1280, 720})),
    [](const auto& p) {
        const ScreenSize s = std::get<1>(p.param);
        return std::string(std::get<0>(p.param)) + "_" + std::to_string(s.width) + "x" + std::to_string(s.height);
    });

} // namespace
