// Headless screens of two sample widgets of the widget factory that no screen of the app
// opens: the classic pop-up list (its first rows, the pulse rows) and the radial menu,
// upright and on a landscape screen.
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "services/vnFactory.h"
#include "toolkit/core/kplIGui3dFloatMenuProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"

#include <string>

using namespace widgets_test;

namespace {

// Takes pictures of two factory widgets, each test going through both screen sizes in a loop.
// Every pass starts the device and panels, makes the widget, runs two frames, checks the picture
// and then rebuilds the fixture by hand for the next size.
class ScreenshotTestBenchesTest : public WidgetsScreenTest {
protected:
    // Also runs when Start gave up before Install, so Uninstall has to cope with creators that
    // were not installed.
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
    }
    bool Start(int width, int height) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        StartPanels();
        vnFactoryCreators::Install();
        // The view can be read only once StartPanels has set up the camera; the app size is then
        // taken from it in world units, not pixels.
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    struct Size {
        int w, h;
        const char* suffix;
    };
    static constexpr Size kSizes[] = {{1080, 1920, "1080x1920"}, {1280, 720, "1280x720"}};
};

} // namespace

TEST_F(ScreenshotTestBenchesTest, ClassicPopUpList) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.suffix);
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        kplIGui3dTavPopUpProController* popUp = vnFactoryCreators::createPopUpListClassic().get();
        popUp->set_title("Rows");
        popUp->Update();
        Frames(2, 0.05);
        Check(std::string("factory_pop_up_list_classic_") + s.suffix + ".png");
        TearDown();
        // The closing SetUp is needed after the last size too, since gtest calls TearDown once
        // more when the test ends.
        SetUp();
    }
}

TEST_F(ScreenshotTestBenchesTest, RadialMenu) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.suffix);
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        vnFactory::CreateRadialMenu("radialMenu");
        Frames(2, 0.05);
        Check(std::string("factory_radial_menu_") + s.suffix + ".png");
        TearDown();
        SetUp();
    }
}
