// Headless screens of the widget factory gallery's week chronothermostat, upright and on a
// landscape screen: the panel in the gallery's pop-up with the skin's edit, copy and paste
// pictures on its bottom bar.
#include "tests/app/factory/GalleryTestSupport.h"
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "app/factory/vnFactoryGallery.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <gtest/gtest.h>

#include <string>

using namespace widgets_test;

namespace {

// Opens the week chronothermostat through the widget gallery's own menu, by simulated taps, and
// compares the screen with a reference picture. Each entry of kScreens gives one run: its size
// goes to the device and the engine's screen, its suffix into the picture's file name and the
// test's name. Start has to succeed before the gallery is built, and TearDown takes its
// installations away again.
struct Screen {
    int width, height;
    const char* suffix;
};
constexpr Screen kScreens[] = {{1080, 1920, "1080x1920"}, {1280, 720, "1280x720"}};

class ScreenshotGalleryClimateTest : public GalleryTaps<WidgetsScreenTest>,
                                     public ::testing::WithParamInterface<Screen> {
protected:
    // Also runs after a skipped test, when Start returned before either Install call. The hooks go
    // last, after the base class has torn down.
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        GalleryTaps::TearDown();
        m_hooks.Uninstall();
    }
    bool Start() {
        std::string error;
        if (!m_device.Start(GetParam().width, GetParam().height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        m_hooks.Install(clock);
        StartPanels(true, 0);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    // "gallery_week_chronothermostat" on the second screen gives
    // "gallery_week_chronothermostat_1280x720.png".
    std::string Name(const std::string& base) const { return base + "_" + GetParam().suffix + ".png"; }

    toolkit_test::TimeControlsHooks m_hooks;
};

} // namespace

TEST_P(ScreenshotGalleryClimateTest, WeekChronothermostat) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ASSERT_NE(nullptr, vnFactoryGallery::Build());
    Frames(2);
    TapRow("timers");
    TapRow("weekChronothermostat");
    Frames(8);
    // Stops here if the taps did not bring up the panel, rather than comparing a picture of some
    // other page.
    ASSERT_NE(nullptr, Active("pasteButton"));
    Check(Name("gallery_week_chronothermostat"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotGalleryClimateTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& p) { return std::string(p.param.suffix); });
