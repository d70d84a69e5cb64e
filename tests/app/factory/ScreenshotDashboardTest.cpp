// Headless screens of the dashboard's server column made by the app's widget factory,
// compared with their reviewed references: the column alone with three saved
// connections, the open one marked, three row heights wide at the left edge, and its connection editor and
// settings page over the whole view while the column is narrow, upright and on a
// landscape screen.
#include "tests/app/factory/ConnectionTestSupport.h"

#include "engine/Device.h"
#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/login/kplGui3dTavDashboardLoginProController.h"

#include <memory>

using namespace connection_test;
using login_test::SavedConnections;

namespace {

// The tests save three connections, build the dashboard's login column from them and shrink it to
// a strip at the left edge, then compare the column itself or a page opened from it with a
// reference picture. Start must come before NewColumn, which measures the strip from the running
// camera and the row height. Each test repeats this for both sizes, calling TearDown and SetUp
// between them so that accounts, preferences and the fake search do not carry over.
class ScreenshotDashboardTest : public widgets_test::WidgetsScreenTest {
protected:
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        connections = std::make_unique<SavedConnections>();
        engine::Preferences::Reset();
        search = std::make_shared<FakeSearch>();
        // The fixture keeps a pointer to the same fake it installs, so a later Answer reaches the
        // search that the widgets use.
        kplGui3dTavServerSearch::Install(search);
    }
    // The column goes before the factory and the panels, and the search is removed only once they
    // are gone.
    void TearDown() override {
        column = nullptr;
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
        kplGui3dTavServerSearch::Install(nullptr);
        engine::Preferences::Reset();
        connections.reset();
    }
    bool Start(int width, int height) {
        if (!StartScreen(width, height)) return false;
        login_test::UseCameraAppArea();
        vnFactoryCreators::Install();
        return true;
    }
    // The column with three saved connections, narrowed as the dashboard narrows it.
    kplGui3dTavDashboardLoginProController& NewColumn() {
        // The accounts are saved before the column is created. Only Office gets true as the second
        // argument; the name is wrapped in std::string because comparing two char pointers would
        // compare addresses, not letters.
        for (const char* name : {"Home", "Office", "Plant"}) {
            kpl::kplAccount a = SavedConnections::Account(name, std::string(name) == "Office");
            SavedConnections::Save(a);
        }
        column = vnFactory::CreateTavDashboardLogin();
        auto& c = dynamic_cast<kplGui3dTavDashboardLoginProController&>(*column.get());
        const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        const float width = 3 * RowH();
        // The app area gives up what the column takes: with a view 10 units wide and a row height
        // of 1, the column is 3 wide and the app area 7.
        vnScreen::SetAppWidth(view.x - width, false);
        kplIGui3dItem* item = c.item();
        item->set_size({width, vnScreen::AppHeight(), 0});
        // the item's origin is its top left corner
        kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
        const engine::Vector3 p = item->transform()->position();
        // Left edge and top edge of the camera's view, with the depth the item already had. Size
        // and position are both final before update_presentation lays out the content.
        item->transform()->set_position({camera->worldViewMin().x, camera->worldViewMax().y, p.z});
        c.update_presentation();
        return c;
    }
    static std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

    std::unique_ptr<SavedConnections> connections;
    std::shared_ptr<FakeSearch> search;
    kplControllerRef<kplIGui3dTavDashboardLoginProController> column;
};

struct ScreenSize {
    int w, h;
};
constexpr ScreenSize kSizes[] = {{1080, 1920}, {1280, 720}};

} // namespace

TEST_F(ScreenshotDashboardTest, TheColumnWithThreeSavedConnections) {
    for (const ScreenSize& s : kSizes) {
        SCOPED_TRACE(Size(s.w, s.h));
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        auto& c = NewColumn();
        Check("dashboard_column_" + Size(s.w, s.h) + ".png");
        // The same state is compared twice, once as the whole screen and once cropped to the
        // column's item, under separate file names such as dashboard_column_alone_1080x1920.png.
        CheckControl(*c.item(), "dashboard_column_alone_" + Size(s.w, s.h) + ".png");
        TearDown();
        SetUp();
    }
}

TEST_F(ScreenshotDashboardTest, TheEditorOverTheWholeViewWhileTheColumnIsNarrow) {
    for (const ScreenSize& s : kSizes) {
        SCOPED_TRACE(Size(s.w, s.h));
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        auto& c = NewColumn();
        // The button's callback is called directly with the button as its argument, so the test
        // needs no tap position inside the narrow strip.
        c.editButton()->onClickedCallback()(c.editButton());
        Frames(1);
        search->Answer("192.168.1.20");
        // Two frames pass between the search's answer and the picture, so the editor is drawn with
        // the server already reported.
        Frames(2);
        Check("dashboard_editor_new_" + Size(s.w, s.h) + ".png");
        TearDown();
        SetUp();
    }
}

TEST_F(ScreenshotDashboardTest, TheSettingsPageOverTheWholeViewWhileTheColumnIsNarrow) {
    for (const ScreenSize& s : kSizes) {
        SCOPED_TRACE(Size(s.w, s.h));
        if (!Start(s.w, s.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        auto& c = NewColumn();
        // The version is a fixed text, set before the settings page is created, so the reference
        // does not follow the app's real version.
        c.set_appVersion("4.2.0");
        c.createSettingLogin();
        Check("dashboard_settings_" + Size(s.w, s.h) + ".png");
        TearDown();
        SetUp();
    }
}
