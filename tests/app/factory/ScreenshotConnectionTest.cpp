// Headless screens of the login screen's panels made by the app's widget factory,
// compared with their reviewed references: the connection editor of a new connection
// after the (fake) search found a server, the settings page on the desktop, the
// screen-orientation selector and the debug window, upright and on a landscape screen.
#include "tests/app/factory/ConnectionTestSupport.h"

#include "engine/Device.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "widgets/login/kplIGui3dTavScreenOrientationSelectorProController.h"

#include <memory>

using namespace connection_test;

namespace {

// Each test walks through both screen sizes in one body: Start brings up a headless screen and the
// widget factory, NewScreen makes the login screen, the test opens one of its panels, and Check
// compares the picture with a file named after the size. SetUp and TearDown are also called by
// hand at the end of a pass, so the next size begins with fresh saved connections, preferences and
// search. The fake search is shared between the fixture and the widgets, which lets a test decide
// when a server is found.
class ScreenshotConnectionTest : public widgets_test::WidgetsScreenTest {
protected:
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        connections = std::make_unique<login_test::SavedConnections>();
        engine::Preferences::Reset();
        search = std::make_shared<FakeSearch>();
        kplGui3dTavServerSearch::Install(search);
    }
    // The login screen is let go first, while the factory, the search and the saved connections it
    // was made with are still in place. The search and preferences are process-wide, so they are
    // put back for the tests that follow.
    void TearDown() override {
        screen = nullptr;
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
        kplGui3dTavServerSearch::Install(nullptr);
        engine::Preferences::Reset();
        connections.reset();
    }
    // The factory is installed only after the screen has started and the app area has been set.
    // The fixed device identifier keeps the machine's own out of the run.
    bool Start(int width, int height) {
        if (!StartScreen(width, height)) return false;
        login_test::UseCameraAppArea();
        vnFactoryCreators::Install();
        engine::Device::set_uniqueIdentifier("screen-device");
        return true;
    }
    // The reference points at the object held in the screen field, so it must not be used after
    // TearDown or a second call.
    kplGui3dTavLoginProController& NewScreen() {
        screen = vnFactory::CreateTavLogin();
        return dynamic_cast<kplGui3dTavLoginProController&>(*screen.get());
    }
    static std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

    std::unique_ptr<login_test::SavedConnections> connections;
    std::shared_ptr<FakeSearch> search;
    kplControllerRef<kplIGui3dTavLoginProController> screen;
};

struct ScreenSize {
    int w, h;
};
constexpr ScreenSize kSizes[] = {{1080, 1920}, {1280, 720}};

} // namespace

TEST_F(ScreenshotConnectionTest, TheEditorOfANewConnectionWithADiscoveredServer) {
    for (const ScreenSize& s : kSizes) {
        SCOPED_TRACE(Size(s.w, s.h));
        // A skip returns from the whole test, so a failed start at the first size leaves the
        // second untried too; gtest still calls TearDown.
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        auto& login = NewScreen();
        login.createEditLogin("New account",
                              LoginDataModel("New account", "", "", "", engine::Color32(0, 0, 0, 0),
                                             engine::Color32(255, 255, 255, 255), nullptr, false, true, true, false),
                              false);
        // The editor lives through one frame before the fake search answers, and two more pass
        // before the picture.
        Frames(1);
        search->Answer("192.168.1.20");
        Frames(2);
        Check("login_editor_new_" + Size(s.w, s.h) + ".png");
        TearDown();
        // This last SetUp also runs after the final size, giving gtest's own closing TearDown a
        // set-up fixture to undo.
        SetUp();
    }
}

TEST_F(ScreenshotConnectionTest, TheSettingsPageOnTheDesktop) {
    for (const ScreenSize& s : kSizes) {
        SCOPED_TRACE(Size(s.w, s.h));
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        auto& login = NewScreen();
        login.set_appVersion("4.2.0");
        login.createSettingLogin();
        Check("login_settings_" + Size(s.w, s.h) + ".png");
        TearDown();
        SetUp();
    }
}

TEST_F(ScreenshotConnectionTest, TheScreenOrientationSelector) {
    for (const ScreenSize& s : kSizes) {
        SCOPED_TRACE(Size(s.w, s.h));
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        auto& login = NewScreen();
        login.createSettingLogin();
        auto& panels = dynamic_cast<kplGui3dTavLoginProPanels&>(*login.panels());
        // The row is found by its item name and its click callback is called directly with the row
        // itself, so no pointer position depends on the screen size.
        for (auto* row : panels.editLogin()->children())
            if (row->item()->name() == "ScreenOrientation")
                dynamic_cast<kplIGui3dTavCustomRowProController*>(row)->onClickedComponent()(
                    dynamic_cast<kplIGui3dTavCustomRowProController*>(row));
        // If no row bore that name, nothing was clicked; the test then stops here instead of
        // comparing a picture of the plain settings page.
        ASSERT_TRUE(panels.orientationSelector());
        Check("login_orientation_selector_" + Size(s.w, s.h) + ".png");
        TearDown();
        SetUp();
    }
}

TEST_F(ScreenshotConnectionTest, TheDebugWindow) {
    for (const ScreenSize& s : kSizes) {
        SCOPED_TRACE(Size(s.w, s.h));
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        // Written after SetUp's reset, which would erase them, and before the login screen and its
        // debug window are created.
        engine::Preferences::SetString("debugIP", "127.0.0.1");
        engine::Preferences::SetInt("debugPort", 9999);
        auto& login = NewScreen();
        login.CreateDebugWindow();
        Check("login_debug_window_" + Size(s.w, s.h) + ".png");
        TearDown();
        SetUp();
    }
}
