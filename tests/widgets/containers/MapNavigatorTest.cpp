// The map navigator on an app area of 4 x 2 with bars of 0.3 (main bar) and 0.2 (tab
// bar): the layout of the four bar combinations, the bars left out, the depth of the
// bars over the map, the map fit, the emptying of the map, the map fades and the main
// view on the engine's clock, and the home button.
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "widgets/containers/kplGui3dTavMapNavigatorPro.h"
#include "widgets/containers/kplGui3dTavZoomableButtonPro.h"

#include <vector>

using namespace containers_test;
using engine::Vector3;

namespace {

// Compares axis by axis, so a failure shows which coordinate is off. The default tolerance of 1e-4
// absorbs float rounding in the layout sums; depth sums such as -0.272 - 0.5 pass through it too.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Builds a zoomable button by hand for the factory hook: a scene object under the GUI root with a
// collider, the button component on top, and the item moved to the main layer. The returned
// reference pairs the controller with the component it came from.
kplControllerRef<kplIGui3dTavZoomableButtonProController> MakeZoomable() {
    auto* obj = engine::SceneObject::Create("zoomable");
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    kplGui3dPanelParts::Collider(*obj);
    auto* shell = obj->AddComponent<kplGui3dTavZoomableButtonPro>();
    shell->kplController()->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    return {shell->kplController(), shell};
}

// Fixture holding one navigator and a log of its events. The callbacks write short strings in the
// order they fire, so a test can compare the whole sequence and thereby also prove that nothing
// else was raised.
class MapNavigatorTest : public ContainersTest {
protected:
    void SetUp() override {
        ContainersTest::SetUp();
        // Installed before the navigator is created, so the factory can already deliver a zoomable
        // button while the widget builds itself.
        vnFactory::InstallCreateZoomableButton(&MakeZoomable);
        nav = &MakeWidget<kplGui3dTavMapNavigatorPro>("_mapNavigator");
        // the top-left corner at the view's, so the home button's corner is on the screen
        Place(Body(), ViewMin().x, ViewMax().y, 4, 2);
        nav->onStartAnimation() += [this](auto*, bool show) { log.events.push_back(show ? "start+" : "start-"); };
        nav->onEndAnimation() += [this](auto*, bool show) { log.events.push_back(show ? "end+" : "end-"); };
        // The flag means "hide" here, not "show": entering the main view logs logout+ and leaving
        // it logs logout-.
        nav->onHideLogoutIcon() += [this](auto*, bool show) { log.events.push_back(show ? "logout+" : "logout-"); };
        nav->onClickHome() += log.Recorder("home");
        nav->onLongDownHome() += log.Recorder("longHome");
        nav->onClean() += [this](auto*, EComponentType t) { log.events.push_back("clean " + ToString(t)); };
    }
    void TearDown() override {
        // The hook is set through a static call and would outlive this fixture, so it is emptied
        // again before the base class tears down.
        vnFactory::InstallCreateZoomableButton({});
        ContainersTest::TearDown();
    }
    // Sets sizes and edges only; the tests call Update() afterwards before they read the layout. A
    // width or height of 0 leaves that bar out.
    void Bars(float mw, float th, EMainBarPosition main = EMainBarPosition::Left,
              ETabBarPosition tab = ETabBarPosition::Down) {
        nav->set_mainBarWidth(mw);
        nav->set_tabBarHeight(th);
        nav->set_mainBarPosition(main);
        nav->set_tabBarPosition(tab);
    }
    // Names and numbers the tiles from 0 in each list, so the index in getComponents() matches the
    // tile's number.
    void AddIcons(int main, int tabs) {
        for (int i = 0; i < main; ++i)
            nav->addItem(MakeTile("main" + std::to_string(i), i).get(), EComponentType::MainList);
        for (int i = 0; i < tabs; ++i)
            nav->addItem(MakeTile("tab" + std::to_string(i), i).get(), EComponentType::TabList);
    }
    kplIGui3dItem& Body() const { return *nav->item(); }
    kplIGui3dItem& Main() const { return *nav->mainBar()->item(); }
    kplIGui3dItem& Tabs() const { return *nav->tabBar()->item(); }
    kplIGui3dItem& Home() const { return *nav->homeButton()->item(); }
    kplIGui3dItem& Map() const { return *nav->map()->item(); }
    // Position relative to the parent. The expected values count from the navigator's top-left
    // corner, with y running downwards as negative numbers.
    static Vector3 Local(const kplIGui3dItem& item) { return item.transform()->localPosition(); }
    // A press held past the long-press threshold on the middle of an item.
    void LongPress(const kplIGui3dItem& item) {
        Run(0.05);
        // Script lines carry absolute frame numbers, so the press is placed one frame after the
        // current one. The release follows 14 frames later, and the run below must last long
        // enough to reach it.
        const long f = static_cast<long>(world->time().frameCount) + 1;
        Script(std::to_string(f) + " mouse down 0 " + Px(item) + "\n" + std::to_string(f + 14) + " mouse up 0 " +
               Px(item) + "\n");
        Run(0.8);
    }

    kplGui3dTavMapNavigatorProController* nav = nullptr;
    EventLog log;
};

TEST_F(MapNavigatorTest, ANewNavigatorShowsTheMapViewWithItsDefaults) {
    EXPECT_FALSE(nav->isHide());
    EXPECT_FALSE(nav->isInMainView());
    // -1 stands for no icon clicked; leaving for the main view puts the main bar back to it as
    // well.
    EXPECT_EQ(nav->lastMainIconClicked(), -1);
    EXPECT_EQ(nav->lastTabIconClicked(), -1);
    EXPECT_NEAR(nav->mainBarWidth(), 0.27f, 1e-6f);
    EXPECT_NEAR(nav->tabBarHeight(), 0.27f, 1e-6f);
    EXPECT_EQ(nav->tabBarPosition(), ETabBarPosition::Down);
    EXPECT_EQ(nav->mainBarPosition(), EMainBarPosition::Left);
    EXPECT_EQ(nav->barsColor(), engine::Color32(0, 0, 0, 0));
    EXPECT_EQ(nav->backgroundColor(), engine::Color32(0, 0, 0, 0));
    EXPECT_EQ(Main().name(), "_verticalList");
    EXPECT_EQ(Tabs().name(), "_horizontalList");
    EXPECT_EQ(Home().name(), "_homeButton");
    EXPECT_EQ(Map().name(), "_zoomableContainer");
    EXPECT_TRUE(nav->map()->IsMapComponents());
}

TEST_F(MapNavigatorTest, EachBarCombinationPutsTheBarsAtItsEdges) {
    struct Case {
        EMainBarPosition main;
        ETabBarPosition tab;
        Vector3 tabs, mainBar, home;
    };
    // With the main bar left and the tab bar down, the tabs start at x = 0.3, right of the main
    // bar, and at y = -(2 - 0.2) = -1.8. The home button fills the corner where both bars would
    // meet, 0.1 in front of them. Without map items the bars stand at z = -40.
    const Case cases[] = {
        {EMainBarPosition::Left, ETabBarPosition::Down, {0.3f, -1.8f, -40}, {0, 0, -40}, {0, -1.8f, -40.1f}},
        {EMainBarPosition::Right, ETabBarPosition::Down, {0, -1.8f, -40}, {3.7f, 0, -40}, {3.7f, -1.8f, -40.1f}},
        {EMainBarPosition::Left, ETabBarPosition::Up, {0.3f, 0, -40}, {0, -0.2f, -40}, {0, 0, -40.1f}},
        {EMainBarPosition::Right, ETabBarPosition::Up, {0, 0, -40}, {3.7f, -0.2f, -40}, {3.7f, 0, -40.1f}},
    };
    AddIcons(2, 3);
    // The same navigator runs through all four cases, so each pass also checks that nothing of the
    // previous arrangement is left behind.
    for (const Case& k : cases) {
        SCOPED_TRACE(ToString(k.main) + " " + ToString(k.tab));
        Bars(0.3f, 0.2f, k.main, k.tab);
        nav->Update(); // one pass is enough: the home button is sized before the main bar
        // The sizes don't depend on the edges chosen: 4 - 0.3 = 3.7 for the tab bar's length and 2
        // - 0.2 = 1.8 for the main bar's height.
        ExpectNear(Tabs().size(), {3.7f, 0.2f, 0});
        ExpectNear(Home().size(), {0.3f, 0.2f, 0});
        ExpectNear(Main().size(), {0.3f, 1.8f, 0});
        ExpectNear(Local(Tabs()), k.tabs);
        ExpectNear(Local(Main()), k.mainBar);
        ExpectNear(Local(Home()), k.home);
        // Icons are squares on the thickness of their bar: 0.2 in the tab bar, 0.3 in the main
        // bar.
        for (kplIGui3dBaseController* icon : nav->getComponents(EComponentType::TabList))
            ExpectNear(icon->item()->size(), {0.2f, 0.2f, 0});
        for (kplIGui3dBaseController* icon : nav->getComponents(EComponentType::MainList))
            ExpectNear(icon->item()->size(), {0.3f, 0.3f, 0});
    }
}

TEST_F(MapNavigatorTest, ABarLeftOutGivesItsRoomToTheOther) {
    AddIcons(2, 2);
    // no main bar: the tab bar runs from the home square to the right edge; no main view
    Bars(0, 0.2f);
    nav->Update();
    ExpectNear(Tabs().size(), {3.8f, 0.2f, 0});
    EXPECT_NEAR(Local(Tabs()).x, 0.2f, 1e-4f);
    // With one bar missing, the home button becomes a square on the thickness of the other: 0.2
    // here, 0.3 in the case without a tab bar. The tab bar gets the rest, 4 - 0.2 = 3.8.
    ExpectNear(Home().size(), {0.2f, 0.2f, 0});
    // Without a main bar the request is dropped entirely: the state stays as it was and not even
    // the logout event is raised.
    nav->SetMainView(true);
    Run(kSlide);
    EXPECT_FALSE(nav->isInMainView());
    EXPECT_TRUE(log.events.empty());

    // no tab bar: it stays inactive, even after a return from the main view
    Bars(0.3f, 0);
    nav->Update();
    EXPECT_FALSE(Tabs().isActive());
    ExpectNear(Home().size(), {0.3f, 0.3f, 0});
    nav->SetMainView(true);
    Run(kSlide);
    nav->SetMainView(false);
    Run(kSlide);
    EXPECT_FALSE(nav->isInMainView());
    EXPECT_FALSE(Tabs().isActive());
}

TEST_F(MapNavigatorTest, TheBarsStandHalfAUnitInFrontOfTheLastMapItem) {
    Bars(0.3f, 0.2f);
    float z = -0.002f;
    for (int i = 0; i < 3; ++i) {
        // Each item lies 0.09 nearer than the one before, which takes the third to -0.002 - 3 x
        // 0.09 = -0.272. The bars then belong at -0.272 - 0.5 = -0.772 and the home button another
        // 0.1 in front, at -0.872.
        z -= 0.09f;
        nav->addItem(MakeTile("spot" + std::to_string(i), i).get(), EComponentType::DragArea, {0.1f * i, 0.2f, z},
                     {0.05f, 0.05f});
    }
    ASSERT_EQ(nav->getComponents(EComponentType::DragArea).size(), 3u);
    EXPECT_NEAR(Local(*nav->getComponents(EComponentType::DragArea).back()->item()).z, -0.272f, 1e-5f);
    nav->Update();
    EXPECT_NEAR(Local(Tabs()).z, -0.772f, 1e-4f);
    EXPECT_NEAR(Local(Main()).z, -0.772f, 1e-4f);
    EXPECT_NEAR(Local(Home()).z, -0.872f, 1e-4f);
}

TEST_F(MapNavigatorTest, TheFitScalesThePlanIntoTheFreeAreaAndCentresIt) {
    Bars(0.3f, 0.2f);
    nav->set_zoomableAreaSize({1920, 1080});
    nav->set_aspectRatio(1920.0f / 1080);
    // Not the setter two lines up, though the names differ only in the first letter: that one
    // takes 1920 x 1080, this one the plan's extent in local units, about 1.78 x 1.
    nav->SetZoomableAreaSize({1920.0f / 1080, 1, 0});
    nav->Update();
    nav->Show(false);
    Run(kSlide);
    // The free area is 3.7 x 1.8. Width would allow 3.7 / 1.78 = 2.08 and height 1.8 / 1 = 1.8, so
    // the smaller factor wins on both axes and the aspect ratio is kept.
    EXPECT_NEAR(Map().transform()->localScale().x, 1.8f, 1e-4f);
    EXPECT_NEAR(Map().transform()->localScale().y, 1.8f, 1e-4f);
    // The scaled plan is 3.2 wide, leaving 0.5 of the 3.7 free. Half of that plus the main bar's
    // 0.3 gives x = 0.55; the height is filled exactly, so y stays 0.
    ExpectNear(Local(Map()), {0.55f, 0, -0.001f});
    // the map is emptied with its zoom undone
    nav->addItem(MakeTile("spot", 1).get(), EComponentType::DragArea, {0.5f, 0.5f, -0.092f}, {0.1f, 0.1f});
    nav->removeAllItem(EComponentType::DragArea);
    // The log was not cleared before, so the exact match also shows that Show(false) above raised
    // nothing. Emptying the area raises one event for the list.
    EXPECT_EQ(log.events, (std::vector<std::string>{"clean DragArea"}));
    EXPECT_TRUE(nav->getComponents(EComponentType::DragArea).empty());
    ExpectNear(Map().transform()->localScale(), {1, 1, 1});
}

TEST_F(MapNavigatorTest, FadesRaiseTheirEventsOnlyWhenAsked) {
    nav->Show(true);
    // The start event comes from within the call, before any frame has run; the end event needs
    // the clock.
    EXPECT_EQ(log.events, (std::vector<std::string>{"start+"}));
    EXPECT_TRUE(nav->isOnAnimation());
    Run(0.1);
    // The fade lasts longer than 0.1 and is over by 0.2, so this check falls in its middle.
    EXPECT_EQ(log.Count("end+"), 0);
    Run(0.1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start+", "end+"}));
    EXPECT_FALSE(nav->isOnAnimation());
    // Transparency runs opposite to alpha: 0 is fully visible, 1 is gone.
    EXPECT_NEAR(Map().transparency(), 0, 1e-6f);

    log.events.clear();
    nav->Show(false);
    Run(kSlide);
    EXPECT_TRUE(log.events.empty());

    nav->Hide(false);
    Run(kSlide);
    EXPECT_TRUE(nav->isHide());
    EXPECT_FALSE(Map().isActive());
    // a fade-out of a hidden map shows it again and fades it out
    nav->Hide(true);
    EXPECT_TRUE(Map().isActive());
    EXPECT_EQ(log.events, (std::vector<std::string>{"start-"}));
    Run(kSlide);
    EXPECT_EQ(log.events, (std::vector<std::string>{"start-", "end-"}));
    EXPECT_TRUE(nav->isHide());
    EXPECT_NEAR(Map().transparency(), 1, 1e-6f);
    // a new fade discards the running one without its end
    nav->Show(true);
    Run(0.05);
    nav->Hide(true);
    Run(kSlide);
    // The log still holds the fade-out from before. After start+ there is no end+, because the
    // second fade replaced the first halfway; code that pairs starts with ends must allow for
    // this.
    EXPECT_EQ(log.events, (std::vector<std::string>{"start-", "end-", "start+", "start-", "end-"}));
}

// The bar icons take the bar font size as it is (the classic font size x the scene's bar
// font over 18: 0.05 x 12 / 18 here); each caption is raised to the readable em by the
// icon itself, where it draws below it.
TEST_F(MapNavigatorTest, TheBarIconsTakeTheBarFontSizeAsGiven) {
    const float given = 0.05f * 12 / 18;
    // Guards the premise: only a size below this limit can show that the navigator passes it on
    // without raising it.
    ASSERT_LT(given, 0.15f * vnUtility::CalculateHeightRow(0)) << "below a row's small class";
    Bars(0.3f, 0.2f);
    nav->set_mainBarFontSize(given);
    AddIcons(2, 2);
    nav->Update();
    for (EComponentType type : {EComponentType::MainList, EComponentType::TabList})
        for (kplIGui3dBaseController* icon : nav->getComponents(type)) {
            SCOPED_TRACE(icon->item()->name());
            // Casting to a reference throws if an icon is of another type, so a wrong tile fails
            // the test instead of being skipped.
            EXPECT_FLOAT_EQ(given, dynamic_cast<kplIGui3dTavIconProController&>(*icon).fontSize());
        }
}

TEST_F(MapNavigatorTest, TheMainViewCentresTheMainBarAndTheHomeTileTakesNoClicks) {
    Bars(0.3f, 0.2f);
    AddIcons(3, 2);
    nav->set_barsColor({10, 20, 30, 200});
    nav->Update();
    nav->set_lastMainIconClicked(1);
    EXPECT_TRUE(Tile(nav->getComponents(EComponentType::MainList)[1]).on);
    Tap(Home());
    EXPECT_EQ(log.events, (std::vector<std::string>{"home"}));
    log.events.clear();

    nav->SetMainView(true);
    // Must be fatal, since front() on an empty vector is undefined. The logout event is raised at
    // once, while isInMainView() turns true only when the transition has ended.
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.front(), "logout+");
    Run(0.1);
    EXPECT_FALSE(nav->isInMainView());
    Run(0.1);
    EXPECT_TRUE(nav->isInMainView());
    EXPECT_TRUE(nav->isHide());
    EXPECT_EQ(log.events, (std::vector<std::string>{"logout+"})); // the plan fades out without events
    EXPECT_EQ(nav->lastMainIconClicked(), -1);
    for (kplIGui3dBaseController* icon : nav->getComponents(EComponentType::MainList)) {
        EXPECT_FALSE(Tile(icon).on);
        // Compared in world coordinates, because the icons and the bar don't share a parent to
        // measure from. The icons have to travel with the bar to the centre.
        EXPECT_NEAR(icon->item()->transform()->position().x, Main().transform()->position().x, 1e-4f);
        EXPECT_NEAR(icon->item()->transparency(), 0, 1e-6f) << "the icons stay, only the strip fades";
    }
    EXPECT_NEAR(Main().mesh()->transparency(), 1, 1e-6f);
    // The bar is placed by its left edge, so centring gives (4 - 0.3) / 2 = 1.85. With the tab bar
    // gone it also takes the full height of 2.
    EXPECT_NEAR(Local(Main()).x, (4 - 0.3f) / 2, 1e-4f);
    ExpectNear(Main().size(), {0.3f, 2, 0});
    EXPECT_FALSE(Tabs().isActive());
    // The tile is made invisible through its colour but stays active: a tap does nothing, yet a
    // long press still gets through.
    EXPECT_NEAR(Home().mesh()->color().a, 0, 1e-6f);
    Tap(Home());
    EXPECT_EQ(log.Count("home"), 0);
    LongPress(Home());
    EXPECT_EQ(log.Count("longHome"), 1);

    log.events.clear();
    nav->SetMainView(false);
    // As on entry, the logout event comes at once; the layout is checked only after the slide has
    // returned the bars to their edges.
    EXPECT_EQ(log.events, (std::vector<std::string>{"logout-"}));
    Run(kSlide);
    EXPECT_FALSE(nav->isInMainView());
    EXPECT_TRUE(Tabs().isActive());
    ExpectNear(Local(Main()), {0, 0, -40});
    ExpectNear(Main().size(), {0.3f, 1.8f, 0});
    EXPECT_NEAR(Home().mesh()->color().a, 1, 1e-6f);
}

} // namespace
