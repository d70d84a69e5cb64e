// Headless screens of the map navigator with the real Tav skin, small test tiles in its
// bars, three lamps (switch rows) on a drawn plan picture, compared with their reviewed references: the map view with
// widgets on the plan (upright and in landscape), the same plan zoomed to twice its size, the main view, and the four
// bar combinations, and a text tile of the plan widened to its edit strip over the interface.
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "engine/Time.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "tests/support/testing/FakeTouchScreenKeyboard.h"
#include "widgets/page/kplGui3dTavInputTextPro.h"

#include "engine/render/Texture2D.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/containers/kplGui3dTavMapNavigatorPro.h"
#include "widgets/containers/kplGui3dTavZoomableButtonPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplGui3dTavRowSwitchPro.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace containers_test;
using engine::Vector3;

namespace {

kplControllerRef<kplIGui3dTavZoomableButtonProController> MakeZoomable() {
    auto* obj = engine::SceneObject::Create("zoomable");
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    kplGui3dPanelParts::Collider(*obj);
    auto* shell = obj->AddComponent<kplGui3dTavZoomableButtonPro>();
    shell->kplController()->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    return {shell->kplController(), shell};
}

// A floor plan of 160 x 90 pixels: a pale floor, darker walls and two rooms.
std::shared_ptr<engine::Texture2D> PlanPicture() {
    const int w = 160, h = 90;
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(w * h), engine::Color32(236, 232, 222, 255));
    const auto wall = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) pixels[static_cast<std::size_t>(y * w + x)] = {90, 96, 110, 255};
    };
    wall(0, 0, w - 1, 2);
    wall(0, h - 3, w - 1, h - 1);
    wall(0, 0, 2, h - 1);
    wall(w - 3, 0, w - 1, h - 1);
    wall(70, 0, 72, 55);
    wall(72, 40, 120, 42);
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

// One of the skin's general icons, white, in the selection colour when selected.
IconModel SheetIcon(const char* name) {
    IconModel icon;
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    const auto atlas = skin->icons();
    const engine::Vector4 cell = atlas->Get(name);
    icon.set_Icon(atlas->texture());
    icon.set_IconTextureSize({cell.x, cell.y, 0});
    icon.set_IconTextureOffset({cell.z, cell.w, 0});
    icon.set_IconTextureColor({255, 255, 255, 255});
    icon.set_IconSelected(atlas->texture());
    icon.set_IconSelectedTextureSize({cell.x, cell.y, 0});
    icon.set_IconSelectedTextureOffset({cell.z, cell.w, 0});
    icon.set_IconSelectedTextureColor(engine::Color32(skin->tavSelectionColor()));
    return icon;
}

// A lamp on the plan as the scene places it: a switch row in map style, which the
// navigator turns into a tile (icon style: its picture on the round background, no label).
kplGui3dTavRowSwitchProController& Lamp(const std::string& name, bool on) {
    auto& row = MakeWidget<kplGui3dTavRowSwitchPro>(name.c_str());
    row.baseItemRow()->set_isMapStyle(true);
    row.baseItemRow()->set_label(name);
    IconModel lit = SheetIcon("switch_on"); // an "on" picture in the selection colour, as the scene gives it
    lit.set_IconTextureColor(engine::Color32(kpl::Stage::Gui::System::skin()->tavSelectionColor()));
    row.SetIcon(SheetIcon("switch_off"), lit);
    row.SetValue(on);
    return row;
}

// Whether any surface or text under `item` draws only inside a stencil mask.
bool AnyClipped(const kplIGui3dItem& item) {
    for (engine::MeshRenderer* r : item.gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r->sharedMaterial() && r->sharedMaterial()->passState(0).stencil) return true;
    return false;
}

class ScreenshotMapNavigatorTest : public widgets_test::WidgetsScreenTest {
protected:
    bool Start(int w, int h) {
        if (!StartScreen(w, h)) return false;
        InstallTestTiles();
        vnFactory::InstallCreateZoomableButton(&MakeZoomable);
        vnScreen::Init(w < h ? EVnScreenOrientation::Portrait : EVnScreenOrientation::LandscapeLeft, false, false);
        Frames(2, 0.05);
        return true;
    }
    void TearDown() override {
        tavtest::FakeTouchScreenKeyboard::Uninstall();
        vnFactory::InstallCreateZoomableButton({});
        vnFactory::InstallCreateIcon({}, {}, {});
        WidgetsScreenTest::TearDown();
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds * 20 + 0.5), 0.05); }

    // A navigator over the whole view with three entries, three tabs and a plan of
    // 1600 x 900 pixels with three widgets on it.
    kplGui3dTavMapNavigatorProController& Navigator(EMainBarPosition main, ETabBarPosition tab) {
        auto& nav = MakeWidget<kplGui3dTavMapNavigatorPro>("_mapNavigator");
        const Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        Place(*nav.item(), ViewMin().x, ViewMax().y, view.x, view.y);
        const float bar = 0.28f;
        nav.set_mainBarWidth(bar);
        nav.set_tabBarHeight(bar);
        nav.set_mainBarPosition(main);
        nav.set_tabBarPosition(tab);
        nav.set_barsColor({38, 42, 52, 255});
        nav.set_backgroundColor({210, 212, 218, 255});
        nav.set_zoomableAreaSize({1600, 900});
        nav.set_aspectRatio(1600.0f / 900);
        // the entries and the tabs wear pictures of their own (of the test tiles' sheet), the
        // entries their names too: the open entry and, of its tabs, the one whose plan is shown
        // read as one path; none of the entries wears the home button's house, and the lights
        // tab wears a sun, not a switch, which lit would read as one turned on
        const std::pair<const char*, int> entries[] = {{"Media", 5}, {"Night", 3}, {"Info", 8}};
        for (const auto& [name, icon] : entries) nav.addItem(MakeTile(name, icon).get(), EComponentType::MainList);
        const std::pair<const char*, int> tabs[] = {{"Lights", 12}, {"Cameras", 6}, {"Settings", 4}};
        for (const auto& [name, icon] : tabs) {
            kplControllerRef<kplIGui3dTavIconProController> tile = MakeTile(name, icon);
            tile.get()->set_isTabBarMapIcon(true); // as the scene marks the tabs of a map-style page
            nav.addItem(tile.get(), EComponentType::TabList);
        }
        nav.set_isSubMenuTextVisible(true);
        nav.set_isBarMenuTextVisible(true);
        nav.set_lastMainIconClicked(3); // the night entry and its lights tab, whose lamps the plan shows
        nav.set_lastTabIconClicked(12);
        nav.set_tabImage(PlanPicture());
        nav.SetZoomableAreaSize({1600.0f / 900, 1, 0});
        const float spots[][2] = {{0.2f, 0.3f}, {0.6f, 0.2f}, {0.55f, 0.7f}};
        const char* lamps[] = {"Hall light", "Office light", "Lab light"};
        float z = -0.002f;
        for (int i = 0; i < 3; ++i) {
            z -= 0.09f;
            nav.addItem(&Lamp(lamps[i], i == 1), EComponentType::DragArea, {spots[i][0], spots[i][1], z},
                        {0.1f, 0.16f});
        }
        nav.Update();
        nav.Show(false);
        Run(0.3);
        return nav;
    }
};

TEST_F(ScreenshotMapNavigatorTest, PlanWithWidgetsUprightAndInLandscape) {
    struct Case {
        int w, h;
        const char* name;
    } cases[] = {{1080, 1920, "map_navigator_plan_1080x1920.png"}, {1280, 720, "map_navigator_plan_1280x720.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!Start(c.w, c.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        Navigator(EMainBarPosition::Left, ETabBarPosition::Down);
        Check(c.name);
        TearDown();
        SetUp();
    }
}

TEST_F(ScreenshotMapNavigatorTest, PlanZoomedToTwiceItsSize) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& nav = Navigator(EMainBarPosition::Left, ETabBarPosition::Down);
    kplIGui3dItem* map = nav.map()->item();
    const Vector3 s = map->transform()->localScale();
    map->transform()->set_localScale({2 * s.x, 2 * s.y, 1});
    nav.Update(); // the zoom survives and the plan stays centred
    Check("map_navigator_zoomed_1280x720.png");
}

TEST_F(ScreenshotMapNavigatorTest, MainView) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& nav = Navigator(EMainBarPosition::Left, ETabBarPosition::Down);
    nav.set_isMainMenuTextVisible(true);
    nav.SetMainView(true);
    Run(0.3);
    Check("map_navigator_main_view_1080x1920.png");
}

TEST_F(ScreenshotMapNavigatorTest, BarCombinations) {
    struct Case {
        EMainBarPosition main;
        ETabBarPosition tab;
        const char* name;
    } cases[] = {// the bars as the plan test lays them: the same screen
                 {EMainBarPosition::Left, ETabBarPosition::Down, "map_navigator_plan_1280x720.png"},
                 {EMainBarPosition::Right, ETabBarPosition::Down, "map_navigator_right_down_1280x720.png"},
                 {EMainBarPosition::Left, ETabBarPosition::Up, "map_navigator_left_up_1280x720.png"},
                 {EMainBarPosition::Right, ETabBarPosition::Up, "map_navigator_right_up_1280x720.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        Navigator(c.main, c.tab);
        Check(c.name);
        TearDown();
        SetUp();
    }
}

// A text tile of the plan opened from its icon widens to an edit strip on the overlay
// layer, over the interface: the strip, its text and the caret are drawn there, though
// the overlay camera holds none of the map's clip mask; closed, the tile is clipped by
// the map again.
TEST_F(ScreenshotMapNavigatorTest, AWidenedTextTileDrawsItsStripOverThePlan) {
    struct Case {
        int w, h;
        const char* name;
    } cases[] = {{1080, 1920, "map_navigator_text_strip_1080x1920.png"},
                 {1280, 720, "map_navigator_text_strip_1280x720.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!Start(c.w, c.h)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        tavtest::FakeTouchScreenKeyboard::Install();
        auto& nav = Navigator(EMainBarPosition::Left, ETabBarPosition::Down);
        auto& text = MakeWidget<kplGui3dTavInputTextPro>("Greeting");
        text.baseItemRow()->set_isMapStyle(true);
        text.baseItemRow()->set_label("Greeting");
        text.SetIcon(SheetIcon("switch_off"));
        text.SetValue("Hello");
        nav.addItem(&text, EComponentType::DragArea, {0.4f, 0.45f, -0.3f}, {0.1f, 0.16f});
        nav.Update();
        Run(0.3);
        kplIGui3dItem& tile = *text.item();
        ASSERT_TRUE(AnyClipped(tile)) << "the plan's tiles draw inside the map's mask";
        Script(std::to_string(engine::Time::frameCount() + 1) + " click " + Px(*text.icon()->item()) + "\n");
        Run(0.3);
        ASSERT_TRUE(text.editMode());
        ASSERT_EQ(kpl::Stage::Gui::System::overlayLayerID(), tile.layer());

        // the strip's own colour at its right end, beyond the text
        engine::RenderPipeline::RenderFrame();
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(engine::GraphicsDevice::ReadScreenPixels(rgba, w, h));
        const engine::Bounds b = text.inputText()->item()->bounds();
        const engine::Camera& camera = *kpl::Stage::Gui::System::mainCamera()->camera();
        const Vector3 at = camera.WorldToScreenPoint({b.max().x - 0.1f * b.size().x, b.center().y, b.center().z});
        const std::size_t px =
            (static_cast<std::size_t>(h - 1 - static_cast<int>(at.y)) * w + static_cast<std::size_t>(at.x)) * 4;
        const engine::Color32 field(kpl::Stage::Gui::System::skin()->tavDropDownColor());
        const auto near = [](int x, int y) { return std::abs(x - y) <= 8; };
        EXPECT_TRUE(near(rgba[px], field.r) && near(rgba[px + 1], field.g) && near(rgba[px + 2], field.b))
            << "the strip draws " << int(rgba[px]) << "," << int(rgba[px + 1]) << "," << int(rgba[px + 2])
            << " where its field's colour belongs";
        Check(c.name);

        // the owner's update ends the edit: the tile is back on the plan, clipped by the map
        text.Update();
        ASSERT_FALSE(text.editMode());
        EXPECT_EQ(kpl::Stage::Gui::System::mainLayerID(), tile.layer());
        EXPECT_TRUE(AnyClipped(tile));
        TearDown();
        SetUp();
    }
}

} // namespace
