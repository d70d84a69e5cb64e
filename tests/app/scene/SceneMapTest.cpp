// Map-style pages built from scenes made in code: the navigator's set-up from the scene,
// the default location (and one that names no tab), the main view, the plan of a tab
// (its area by the canvas, its widgets' depths, the tab pictures), the long press on the
// home button, and a failure that leaves the page without crashing.
#include "tests/app/scene/SceneTestSupport.h"
#include "tests/support/testing/SourceDir.h"
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "app/scene/vnSceneController.h"
#include "engine/render/Texture2D.h"
#include "scene/SceneGraph.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "widgets/containers/kplGui3dTavMapNavigatorProController.h"
#include "widgets/containers/kplIGui3dTavZoomableButtonProController.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace widgets_test;
using namespace scene_test;
using kpl::Ruvo::SceneGraph;

namespace {

// A file that can't be opened gives an empty vector, not an error.
std::vector<std::uint8_t> PngBytes() {
    std::ifstream in(std::filesystem::path(TAV_SOURCE_DIR) / "tests" / "fixtures" / "render" / "rgba_9x9.png",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The scene has two entries of three tabs, each with three spots. Names carry zero-based indexes:
// "tab12" is the third tab of the second entry.
class SceneMapTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        vnFactoryCreators::Install();
        containers_test::InstallTestTiles();
        // Stands in for the main controller: each navigation request is answered at once by
        // populating the node in map style, with the go-to flag and the position passed on
        // unchanged.
        controller.onClickedCallback() += [this](SceneGraph::Base* node, bool, bool goTo, bool, int x, int y) {
            controller.PopulateList(node, &resources, true, goTo, x, y);
        };
        // The edit mode is shared by the whole process, so it is set here and again in TearDown; a
        // test that ends in another mode would otherwise change the next one.
        vnUtility::set_editMode(EEditMode::Normal);
        SceneGraph::Scene& s = project.scene;
        s.isGuiMapStyle = true;
        s.canvas.w = 1920;
        s.canvas.h = 1080;
        s.aspectRatio = 1920.0f / 1080;
        // With the canvas of 1920 x 1080 both bars take a tenth: 192 / 1920 and 108 / 1080 are
        // 0.1, the fractions the navigator reports.
        s.mainBarWidth = 192;
        s.tabBarHeight = 108;
        for (int e = 0; e < 2; ++e) {
            auto* entry = project.Add<SceneGraph::MainBar>(nullptr, "entry" + std::to_string(e), 0);
            for (int t = 0; t < 3; ++t) {
                auto* tab = project.Add<SceneGraph::TabBar>(entry, "tab" + std::to_string(e) + std::to_string(t), 1);
                tab->isTransparent = false;
                // Alpha 40 on a tab that is not transparent: the background is expected opaque,
                // (10, 20, 30, 255).
                tab->color = {10, 20, 30, 40};
                for (int c = 0; c < 3; ++c) {
                    auto* spot = project.Add<SceneGraph::Switch>(tab, "spot" + std::to_string(c), 2, 2);
                    // The spots lie on a diagonal at (192, 108), (384, 216) and (576, 324), each a
                    // tenth of the canvas further on.
                    spot->position = {192 * (c + 1), 108 * (c + 1)};
                    for (SceneGraph::Icon& icon : spot->icons) icon.size = {96, 54};
                    spot->scaleSize = {1, 1};
                    spot->scaleFactor = 1;
                }
            }
        }
    }
    // Undoes SetUp from the end: the page is cleaned while the creators and panels it was built
    // with still stand.
    void TearDown() override {
        controller.Clean();
        vnFactoryCreators::Uninstall();
        vnUtility::set_editMode(EEditMode::Normal);
        WidgetsTest::TearDown();
    }
    // Indexes count from 0 here, while a location or position in the scene counts from 1: {2, 3}
    // means Tab(1, 2). The index is not checked.
    SceneGraph::Base* Entry(int e) { return dynamic_cast<SceneGraph::Base*>(project.scene.children()[e]); }
    SceneGraph::Base* Tab(int e, int t) { return dynamic_cast<SceneGraph::Base*>(Entry(e)->children()[t]); }
    void Open() { controller.PopulateList(&project.scene, &resources, true, false, -1, -1); }
    // Frames past a fade (0.15 s) and the fade that follows it.
    void Settle() { world->StepFrames(12, clock, 0.05); }
    // Dereferences the cast's result, so it needs a navigator that exists. A test that expects
    // none has to ask controller.MapNavigator() instead.
    kplGui3dTavMapNavigatorProController& Nav() {
        return *dynamic_cast<kplGui3dTavMapNavigatorProController*>(controller.MapNavigator());
    }
    kplIGui3dItem& MapItem() { return *Nav().map()->item(); }
    // The captions of a bar's icons in order, or of those set on (marked as the current one).
    std::vector<std::string> Captions(EComponentType bar, bool markedOnly = false) {
        std::vector<std::string> out;
        // Icons without a caption are skipped, so the result can be shorter than the bar.
        for (kplIGui3dBaseController* icon : Nav().getComponents(bar))
            if (kplIGui3dMeshText* text = icon->text(); text && (!markedOnly || containers_test::Tile(icon).on))
                out.push_back(text->text());
        return out;
    }
    // A tap on the icon of a bar with the caption `caption`.
    void Tap(EComponentType bar, const std::string& caption) {
        for (kplIGui3dBaseController* icon : Nav().getComponents(bar))
            if (icon->text() && icon->text()->text() == caption) {
                // Runs the click callback directly, without pointer input or a hit test, so the
                // icon's place and size don't matter.
                icon->item()->selectionCallbacks()->onClickedCallback()(nullptr);
                // Only the first match is tapped, and the loop must not go on: the page just
                // opened may have replaced the bar's icons.
                return;
            }
        // This marks the test as failed but doesn't stop it; the checks after the tap still run.
        ADD_FAILURE() << "no icon " << caption;
    }

    // Members are destroyed from the last to the first, so the controller goes before the textures
    // and the scene it works on.
    Project project;
    kpl::Stage::ResourcesManager resources;
    vnSceneController controller;
};

TEST_F(SceneMapTest, TheNavigatorTakesItsBarsFromTheScene) {
    project.scene.isMainBarFlipped = true;
    project.scene.barsColors = {1, 2, 3, 4};
    Open();
    // Nav() would dereference null if the page had failed to open.
    ASSERT_NE(nullptr, controller.MapNavigator());
    EXPECT_EQ(Nav().item()->name(), "_mapNavigator");
    EXPECT_NEAR(Nav().mainBarWidth(), 0.1f, 1e-6f);
    EXPECT_NEAR(Nav().tabBarHeight(), 0.1f, 1e-6f);
    EXPECT_EQ(Nav().mainBarPosition(), EMainBarPosition::Right);
    EXPECT_EQ(Nav().tabBarPosition(), ETabBarPosition::Up);
    EXPECT_EQ(Nav().barsColor(), engine::Color32(1, 2, 3, 4));
    EXPECT_EQ(Nav().getComponents(EComponentType::MainList).size(), 2u);
    // The tab bar is already filled with one entry's three tabs, not with all six.
    EXPECT_EQ(Nav().getComponents(EComponentType::TabList).size(), 3u);
}

TEST_F(SceneMapTest, WithoutDefaultLocationTheMainViewOpensAndNoPlanIsBuilt) {
    Open();
    Settle();
    EXPECT_TRUE(Nav().isInMainView());
    // -1 stands for no entry opened yet.
    EXPECT_EQ(Nav().lastMainIconClicked(), -1);
    EXPECT_TRUE(Nav().getComponents(EComponentType::DragArea).empty());
}

TEST_F(SceneMapTest, TheDefaultLocationOpensItsTabOrTheMainViewWhenItNamesNone) {
    struct Case {
        int x, y;
        bool mainView;
    };
    // Locations count from 1. {2, 3} is entry 1, tab 2 by index; {5, 1} names no entry; {1, 9}
    // names a real entry but no tab, and that isn't enough: the entry is not opened either.
    for (const Case k : {Case{2, 3, false}, Case{5, 1, true}, Case{1, 9, true}}) {
        SCOPED_TRACE(std::to_string(k.x) + ", " + std::to_string(k.y));
        project.scene.defaultLocaltion = {k.x, k.y};
        Open();
        Settle();
        EXPECT_EQ(Nav().isInMainView(), k.mainView);
        if (!k.mainView) {
            EXPECT_EQ(controller.CurrentNode(), Tab(1, 2));
            EXPECT_EQ(Nav().lastMainIconClicked(), 1);
            EXPECT_EQ(Nav().lastTabIconClicked(), 2);
            EXPECT_EQ(Nav().getComponents(EComponentType::DragArea).size(), 3u);
            EXPECT_FALSE(Nav().isHide());
            // The tab's alpha of 40 gives way to 255.
            EXPECT_EQ(Nav().backgroundColor(), engine::Color32(10, 20, 30, 255));
        } else {
            EXPECT_EQ(Nav().lastMainIconClicked(), -1);
            EXPECT_TRUE(Nav().getComponents(EComponentType::DragArea).empty());
        }
        // Each case needs a navigator of its own; without this the next Open would meet the page
        // of the case before.
        controller.Clean();
        EXPECT_EQ(nullptr, controller.MapNavigator());
    }
}

TEST_F(SceneMapTest, WithoutAMainBarTheFirstTabOpens) {
    // No main bar width means no main view to start in, so the first tab of the first entry opens
    // although no location is set.
    project.scene.mainBarWidth = 0;
    Open();
    Settle();
    EXPECT_FALSE(Nav().isInMainView());
    EXPECT_EQ(controller.CurrentNode(), Tab(0, 0));
    EXPECT_EQ(Nav().getComponents(EComponentType::DragArea).size(), 3u);
}

TEST_F(SceneMapTest, ThePlanAreaFollowsTheCanvasAndTheWidgetsStepForward) {
    // `area` is the plan's expected size with the shorter side of the canvas as 1: 1920 / 1080
    // gives 1.7778 on the longer side.
    struct Case {
        int w, h;
        engine::Vector3 area;
    };
    for (const Case k :
         {Case{1920, 1080, {1.7778f, 1, 0}}, Case{1080, 1920, {1, 1.7778f, 0}}, Case{500, 500, {1, 1, 0}}}) {
        SCOPED_TRACE(std::to_string(k.w) + " x " + std::to_string(k.h));
        // Only the canvas changes. aspectRatio keeps the value from SetUp, so an area computed
        // from it would fail in the second and third cases.
        project.scene.canvas = {k.w, k.h};
        project.scene.defaultLocaltion = {1, 1};
        Open();
        Settle();
        const engine::Vector3 size = MapItem().size();
        EXPECT_NEAR(size.x, k.area.x, 1e-4f);
        EXPECT_NEAR(size.y, k.area.y, 1e-4f);
        const auto spots = Nav().getComponents(EComponentType::DragArea);
        // Spots 0 and 2 are indexed below, so a wrong count has to end the test here.
        ASSERT_EQ(spots.size(), 3u);
        // Later widgets lie nearer the viewer: from -0.092 to -0.272 is 0.18 over two places, 0.09
        // a widget on average.
        EXPECT_NEAR(spots[0]->item()->transform()->localPosition().z, -0.092f, 1e-5f);
        EXPECT_NEAR(spots[2]->item()->transform()->localPosition().z, -0.272f, 1e-5f);
        // the first spot: at (192, 108) px, 96 x 54 px
        EXPECT_NEAR(spots[0]->item()->transform()->localPosition().x, 192.0f / k.w * size.x, 1e-4f);
        // Pixels scale by the canvas width: 96 / 1920 * 1.7778 is about 0.0889 in the first case,
        // and 96 / 500 * 1 = 0.192 in the last.
        EXPECT_NEAR(spots[0]->item()->size().x, 96.0f / k.w * size.x, 1e-4f);
        controller.Clean();
    }
}

TEST_F(SceneMapTest, ATabWithoutPictureDestroysThePreviousTabsPicture) {
    const std::vector<std::uint8_t> png = PngBytes();
    auto* first = dynamic_cast<SceneGraph::TabBar*>(Tab(0, 0));
    // The picture's id is also the key of its texture in the resources manager, which is how the
    // test follows its life.
    first->background->id = "plan-a";
    first->background->data = png;
    project.scene.defaultLocaltion = {1, 1};
    Open();
    Settle();
    ASSERT_NE(nullptr, Nav().tabImage());
    EXPECT_NE(nullptr, resources.GetTexture2D("plan-a"));
    controller.PopulateList(Tab(0, 1), &resources, true, false, -1, -1);
    Settle();
    EXPECT_EQ(controller.CurrentNode(), Tab(0, 1));
    EXPECT_EQ(nullptr, Nav().tabImage());
    // Both the image widget and its texture must go; a texture left behind would pile up with
    // every tab visited.
    EXPECT_EQ(nullptr, resources.GetTexture2D("plan-a"));
}

TEST_F(SceneMapTest, AGoToFromTheMainViewOpensTheEntryAndHighlightsThePositions) {
    Open();
    Settle();
    ASSERT_TRUE(Nav().isInMainView());
    // Position 2, 3 counts from 1 and names the same tab as the node, Tab(1, 2).
    controller.PopulateList(Tab(1, 2), &resources, true, true, 2, 3);
    Settle();
    EXPECT_FALSE(Nav().isInMainView());
    EXPECT_EQ(controller.CurrentNode(), Tab(1, 2));
    EXPECT_EQ(Nav().lastMainIconClicked(), 1);
    EXPECT_EQ(Nav().lastTabIconClicked(), 2);
    EXPECT_EQ(Nav().getComponents(EComponentType::TabList).size(), 3u);
    EXPECT_EQ(Nav().getComponents(EComponentType::DragArea).size(), 3u);
    // a position that names no entry goes back to the main view
    controller.PopulateList(Tab(1, 0), &resources, true, true, 7, 1);
    Settle();
    // The node itself was a valid tab, so on a go-to the position decides, not the node.
    EXPECT_TRUE(Nav().isInMainView());
}

// However a tab opens, the tab bar holds its entry's tabs and the two bars mark the tab and
// its entry, and only them; a tap whose page does not open (a password is asked first)
// leaves the marks on the page that is shown.
TEST_F(SceneMapTest, EveryWayOfOpeningATabMarksItAndItsEntry) {
    bool opens = true;
    // The handler from SetUp opens every page; left in place it would run beside the new one and a
    // refused tap would still navigate.
    controller.onClickedCallback().Clear();
    controller.onClickedCallback() += [this, &opens](SceneGraph::Base* node, bool, bool goTo, bool, int x, int y) {
        if (opens) controller.PopulateList(node, &resources, true, goTo, x, y);
    };
    using V = std::vector<std::string>;
    // how the page opens, then the entry and the tab shown (their indexes)
    struct Step {
        const char* way;
        std::function<void()> open;
        int entry, tab;
    };
    // The lambda copies its arguments because it runs later, in the loop, when this call has long
    // returned.
    const auto populate = [this](int e, int t, bool goTo, int x, int y) {
        return [=, this] { controller.PopulateList(Tab(e, t), &resources, true, goTo, x, y); };
    };
    // The order matters: each step starts from the page the one before left. A refused tap expects
    // its predecessor's indexes, so a step moved or removed changes what the next ones should
    // show.
    const std::vector<Step> steps = {
        {"the default location", [this] { Open(); }, 1, 2},
        {"a tab's tap", [this] { Tap(EComponentType::TabList, "tab10"); }, 1, 0},
        {"an entry's tap", [this] { Tap(EComponentType::MainList, "entry0"); }, 0, 0},
        {"a go-to", populate(1, 1, true, -1, -1), 1, 1},
        {"the server's position", populate(0, 2, false, 1, 3), 0, 2},
        {"a page of another entry unlocked by its password", populate(1, 2, false, -1, -1), 1, 2},
        {"a tab's tap that asks for a password",
         [this, &opens] {
             // Stays false through the entry's tap that follows as well; the refresh step sets it
             // back.
             opens = false;
             Tap(EComponentType::TabList, "tab11");
         },
         1, 2},
        {"an entry's tap that asks for a password", [this] { Tap(EComponentType::MainList, "entry0"); }, 1, 2},
        {"the same tab refreshed",
         [this, &opens] {
             opens = true;
             controller.RefreshCurrentNode();
         },
         1, 2},
    };
    // Read by the first step's Open: {2, 3} is entry 1, tab 2.
    project.scene.defaultLocaltion = {2, 3};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.way);
        step.open();
        Settle();
        const std::string e = std::to_string(step.entry);
        // The whole list is compared, so a second mark left on another icon fails as much as a
        // missing one. With entry 1 and tab 0 the marks must be exactly "entry1" and "tab10".
        EXPECT_EQ(Captions(EComponentType::MainList, true), V{"entry" + e});
        EXPECT_EQ(Captions(EComponentType::TabList, true), V{"tab" + e + std::to_string(step.tab)});
        EXPECT_EQ(Captions(EComponentType::TabList), (V{"tab" + e + "0", "tab" + e + "1", "tab" + e + "2"}));
        // The last clicked indexes follow the page shown, not the finger: after the refused tap on
        // "entry0" this is still 1.
        EXPECT_EQ(Nav().lastMainIconClicked(), step.entry);
        EXPECT_EQ(Nav().lastTabIconClicked(), step.tab);
        EXPECT_EQ(controller.CurrentNode(), Tab(step.entry, step.tab));
    }
}

TEST_F(SceneMapTest, ALongPressOnHomeOutsideNormalOnlyReturnsToNormal) {
    int menus = 0;
    controller.onCreateEditMode() += [&menus] { ++menus; };
    Open();
    vnUtility::set_editMode(EEditMode::EditUI);
    // The first long press is used up by leaving EditUI; the menu count stays 0 until a second
    // press, made in Normal.
    Nav().onLongDownHome()(&Nav());
    EXPECT_EQ(vnUtility::editMode(), EEditMode::Normal);
    EXPECT_EQ(menus, 0);
    Nav().onLongDownHome()(&Nav());
    EXPECT_EQ(menus, 1);
    // with a main controller its menu opens instead, and the logout icon follows the view
    int opened = 0, shown = 0, hidden = 0;
    controller.set_tav_model(vnSceneController::MainControllerHooks{
        {}, [&shown] { ++shown; }, [&hidden] { ++hidden; }, [&opened] { ++opened; }});
    Nav().onLongDownHome()(&Nav());
    EXPECT_EQ(opened, 1);
    // The hook replaces the edit menu's callback, so the count stays where the press before left
    // it.
    EXPECT_EQ(menus, 1);
    Nav().SetMainView(false);
    // Lets the fade out of the main view end before the view is switched back.
    Settle();
    Nav().SetMainView(true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

TEST_F(SceneMapTest, AFailingMapPageIsLoggedAndLeavesNoNavigator) {
    // An empty creator makes the navigator impossible to build. SetUp installs the creators again
    // for each test, so this doesn't reach the others.
    vnFactory::InstallCreateMapNavigator({});
    Open();
    EXPECT_EQ(nullptr, controller.MapNavigator());
    // The frames after the failure must run without a navigator too; Nav() can't be used here.
    Settle();
}

} // namespace
