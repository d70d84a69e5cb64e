// Headless screens of the list containers with the real Tav skin and small test tiles,
// compared with their reviewed references: the main list expanded and collapsed with a
// highlighted tile (upright and in landscape), the tab list shown beside the collapsed
// main list, and the row list with its title bar, icon and back arrow over striped switch
// rows.
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/containers/kplGui3dTavMainListPro.h"
#include "widgets/containers/kplGui3dTavRowListPro.h"
#include "widgets/containers/kplGui3dTavTabListPro.h"
#include "widgets/rows/kplGui3dTavRowSwitchPro.h"

#include <string>

using namespace containers_test;
using engine::Vector3;

namespace {

class ScreenshotContainersTest : public widgets_test::WidgetsScreenTest {
protected:
    bool Start(int w, int h) {
        if (!StartScreen(w, h)) return false;
        InstallTestTiles();
        vnScreen::Init(w < h ? EVnScreenOrientation::Portrait : EVnScreenOrientation::LandscapeLeft, false, false);
        const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        Frames(2, 0.05);
        return true;
    }
    void TearDown() override {
        vnFactory::InstallCreateIcon({}, {}, {});
        WidgetsScreenTest::TearDown();
    }
    // Seconds of frames of 1/20 s.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 20 + 0.5), 0.05); }

    // The main list of three entries, each with a picture that means it (see
    // TestTileController::Picture); the `highlighted`-th (1 to 3) marked.
    kplGui3dTavMainListProController& MainList(int highlighted) {
        auto& main = MakeWidget<kplGui3dTavMainListPro>("mainList");
        const Entry entries[] = {{"Home", 1}, {"Music", 5}, {"Garden", 12}};
        for (const Entry& e : entries) main.AddItem(MakeTile(e.name, e.iconID).get());
        main.Update();
        main.set_lastIconClicked(entries[highlighted - 1].iconID);
        return main;
    }
    struct Entry {
        const char* name;
        int iconID;
    };
};

TEST_F(ScreenshotContainersTest, MainListExpandedAndCollapsed) {
    struct Case {
        int w, h;
        const char* expanded;
        const char* collapsed;
    } cases[] = {{1080, 1920, "containers_main_list_1080x1920.png", "containers_main_bar_1080x1920.png"},
                 {1280, 720, "containers_main_list_1280x720.png", "containers_main_bar_1280x720.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expanded);
        if (!Start(c.w, c.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        auto& main = MainList(2);
        Check(c.expanded);
        // the test tiles do not wrap their captions into the bar
        main.set_hideTextOnHide(true);
        main.Hide();
        Run(0.3);
        main.set_lastIconClicked(5); // "Music" stays marked
        Check(c.collapsed);
        TearDown();
        SetUp();
    }
}

TEST_F(ScreenshotContainersTest, TabListShownBesideTheMainBar) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& main = MainList(1);
    main.set_hideTextOnHide(true);
    main.Hide();
    auto& tabs = MakeWidget<kplGui3dTavTabListPro>("tabList");
    const float r = vnUtility::CalculateHeightRow(0);
    tabs.item()->set_size({vnScreen::AppWidth() - r, vnScreen::AppHeight(), 0});
    tabs.item()->transform()->set_position({ViewMin().x + r, tabs.item()->size().y + 1, -0.01f});
    // the home's tabs: a sun going up and one going down for the two scenes, a gear for the
    // settings
    const Entry entries[] = {{"Morning", 12}, {"Evening", 3}, {"Settings", 4}};
    for (const Entry& e : entries) {
        kplIGui3dBaseController* tile = MakeTile(e.name, e.iconID).get();
        tile->item()->set_size({1, 1.8f * r, 0});
        tabs.AddItem(tile);
    }
    Tile(tabs.list()->children()[0]).setIconState(true);
    tabs.Update();
    tabs.Animate(true);
    Run(0.3);
    Check("containers_tab_list_1080x1920.png");
}

TEST_F(ScreenshotContainersTest, RowListWithItsTitleBar) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& main = MainList(3);
    main.set_hideTextOnHide(true);
    main.Hide();
    auto& rows = MakeWidget<kplGui3dTavRowListPro>("rowList");
    const float r = vnUtility::CalculateHeightRow(0);
    rows.item()->set_size({vnScreen::AppWidth() - r, vnScreen::AppHeight(), 0});
    rows.item()->transform()->set_localPosition({ViewMax().x, 1, -0.02f});
    rows.set_titleList("Garden");
    if (const std::shared_ptr<kplGui3dAtlas> icons = kpl::Stage::Gui::System::skin()->icons()) {
        kplGui3dMesh* icon = rows.icon();
        icon->set_texture(icons->texture());
        const engine::Vector4 cell = icons->Get("sunrise");
        icon->set_textureSize({cell.x, cell.y});
        icon->set_textureOffset({cell.z, cell.w});
        icon->set_color(engine::Color::white());
    }
    // the garden's switches, striped as the scene controller stripes a list's rows: the
    // first in the skin's colour A, then B, then A again
    const kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    const struct {
        const char* name;
        bool on;
    } switches[] = {{"Sprinkler", false}, {"Pond pump", true}, {"Path lights", true}};
    bool colorA = true;
    for (const auto& s : switches) {
        auto& row = MakeWidget<kplGui3dTavRowSwitchPro>(s.name);
        row.item()->set_size({1, r, 0});
        row.baseItemRow()->set_label(s.name);
        IconModel lit = widgets_test::SkinIcon("switch_on"); // the "on" picture in the selection colour
        lit.set_IconTextureColor(engine::Color32(skin.tavSelectionColor()));
        row.SetIcon(widgets_test::SkinIcon("switch_off"), lit);
        row.Update();
        row.SetValue(s.on);
        row.item()->mesh()->set_color(colorA ? skin.tavBackgroundColorA() : skin.tavBackgroundColorB());
        colorA = !colorA;
        rows.AddItem(&row);
    }
    rows.Update();
    rows.Animate(true);
    Run(0.3);
    Check("containers_row_list_1080x1920.png");
}

} // namespace
