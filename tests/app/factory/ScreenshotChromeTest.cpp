// Headless screens of the scene chrome made by the widget factory: the log monitor with
// twenty lines (one of them long enough to wrap) and the web-page frame with a title
// too long for its bar, showing a weather station's page under it through the web view
// (the program's own X server and web engine, the page served on loopback); and of two of its sample widgets that no
// screen of the app opens, the classic pop-up list (its first rows, the pulse rows) and the radial menu; upright and on
// a landscape screen.
#include "tests/support/HttpStub.h"
#include "tests/support/SampleWebPages.h"
#include "tests/support/web/ScreenWebView.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "app/factory/vnFactoryGallery.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "services/WebPageManager.h"
#include "services/vnFactory.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dFloatMenuProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplIGui3dTavMonitorProController.h"
#include "widgets/containers/kplIGui3dTavWebPageProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"

#include <algorithm>
#include <string>

using namespace widgets_test;

namespace {

// Each test here goes through all of kSizes in one body, so it calls TearDown and SetUp itself
// between sizes. A size left out of that cycle would start on the widgets and device of the one
// before.
class ScreenshotChromeTest : public WidgetsScreenTest {
protected:
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
        // Stopped last, once the widgets are gone. This also runs for the tests that never start a
        // web view.
        tavtest::StopScreenWebView();
    }
    // On failure the reason is left in m_skipReason and nothing after the device is set up.
    bool Start(int width, int height) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        StartPanels();
        vnFactoryCreators::Install();
        // The app's size is what the camera shows, read once the panels have started, and not the
        // pixel size given to the device.
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    struct Size {
        int w, h;
        const char* suffix;
    };
    // The suffix goes into the trace and the image name and repeats the numbers by hand, so change
    // it together with them.
    static constexpr Size kSizes[] = {{1080, 1920, "1080x1920"}, {1280, 720, "1280x720"}};
};

} // namespace

TEST_F(ScreenshotChromeTest, LogMonitorWithTwentyLines) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.suffix);
        // GTEST_SKIP returns from the whole body, so if the first size can't start, the second
        // isn't tried.
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        kplIGui3dTavMonitorProController* monitor = vnFactory::CreateMonitor().get();
        for (int i = 0; i < 20; ++i) {
            // The seconds run from 10 to 29, so they keep two digits without padding: i = 0 gives
            // 12:00:10 and i = 19 gives 12:00:29.
            std::string line = "12:00:" + std::to_string(10 + i) + " frame " + std::to_string(i) + " from 127.0.0.1";
            if (i == 3) line += " payload 00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 00 11 22 33 44 55 66 77";
            monitor->addLogToList(line, ELogType::Info);
        }
        Frames(2, 0.05);
        Check(std::string("chrome_log_monitor_") + s.suffix + ".png");
        TearDown();
        // Readies the fixture for the next size. After the last one it also gives the framework's
        // own closing TearDown a fixture that has been set up.
        SetUp();
    }
}

TEST_F(ScreenshotChromeTest, WebPageFrameWithALongTitle) {
    // Lives outside the loop, so one server answers for both sizes and outlasts each web view that
    // loads from it.
    tavtest::HttpStub pages;
    pages.Answer("/garden", 200, tavtest::WeatherStationPage(), "text/html");
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.suffix);
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        std::string why;
        if (!tavtest::StartScreenWebView(&why)) GTEST_SKIP() << why;
        kplIGui3dTavWebPageProController* page = vnFactory::CreateWebPage("_backWebPage").get();
        page->set_title("Weather station of the garden house, with the forecast of the whole week");
        Frames(2, 0.05);
        auto* manager = engine::SceneObject::Create("pages")->AddComponent<WebPageManager>();
        // The insets come from the frame made above and are set before Load, so the page is placed
        // in the frame's free area from the start.
        manager->SetInsets(vnFactoryGallery::PageArea(*page));
        manager->Load(pages.Url("/garden"), engine::Color::white(), true);
        // The lambda drives the engine while the test waits: each call steps one frame and renders
        // it. Without it the engine would stand still during the wait.
        ASSERT_TRUE(tavtest::WaitForPage(manager->webPage(), [this] {
            Frames(1, 0.05);
            engine::RenderPipeline::RenderFrame();
        })) << "the page was never drawn";
        // Something drawn doesn't prove that the address loaded, so the failure text must be empty
        // too; it is printed if it isn't.
        EXPECT_TRUE(manager->loadFailure().empty()) << manager->loadFailure();
        Check(std::string("chrome_web_page_") + s.suffix + ".png");
        // Ended while the web view still runs, because TearDown stops that.
        manager->vnDestroy();
        TearDown();
        SetUp();
    }
    // The requests of both sizes add up in the one stub, so this shows that the page was really
    // fetched from it at least once.
    EXPECT_FALSE(pages.requests().empty());
}

TEST_F(ScreenshotChromeTest, ClassicPopUpList) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.suffix);
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        kplIGui3dTavPopUpProController* popUp = vnFactoryCreators::createPopUpListClassic().get();
        popUp->set_title("Gates and doors");
        // the pulse rows as a building's list names them, with the icon a scene gives them
        static const char* const kNames[] = {"Garage door",   "Driveway gate", "Front door",     "Garden gate",
                                             "Side entrance", "Cellar door",   "Courtyard gate", "Barrier",
                                             "Bike shed",     "Service door"};
        const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
        ASSERT_NE(skin, nullptr);
        // The cell packs two pairs: x and y are the size in the texture, z and w the offset. A
        // cell of (0.1, 0.1, 0.5, 0.2) would give size (0.1, 0.1) and offset (0.5, 0.2).
        const engine::Vector4 cell = skin->tavIcons()->Get("perimeter");
        IconModel icon;
        icon.set_Icon(skin->tavIcons()->texture());
        icon.set_IconTextureSize({cell.x, cell.y, 0});
        icon.set_IconTextureOffset({cell.z, cell.w, 0});
        icon.set_IconTextureColor(engine::Color32(skin->tavDefaultIconColor()));
        std::size_t named = 0;
        for (kplIGui3dBaseController* row : popUp->list()->children()) {
            auto* pulse = dynamic_cast<kplIGui3dTavRowPulseProController*>(row);
            // Rows of other kinds are passed over without using up a name, and pulse rows beyond
            // the tenth keep what the factory gave them. The bound also keeps the index below
            // inside kNames.
            if (!pulse || named == std::size(kNames)) continue;
            pulse->baseItemRow()->set_label(kNames[named++]);
            pulse->SetIcon(icon);
            pulse->Update();
        }
        // Fails if the list has fewer than ten pulse rows: with eight, named stops at 8. An
        // eleventh row would not be noticed, as the count ends at 10.
        EXPECT_EQ(named, 10u);
        // The pop-up is updated after its rows, when they have their names and icons.
        popUp->Update();
        Frames(2, 0.05);
        Check(std::string("factory_pop_up_list_classic_") + s.suffix + ".png");
        TearDown();
        SetUp();
    }
}

TEST_F(ScreenshotChromeTest, RadialMenu) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.suffix);
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        // The returned holder is dropped at once, so the menu must stay on the screen without it.
        vnFactory::CreateRadialMenu("radialMenu");
        Frames(2, 0.05);
        Check(std::string("factory_radial_menu_") + s.suffix + ".png");
        TearDown();
        SetUp();
    }
}
