// The go-to and browser links: the navigation the factory attaches to a go-to (ids from
// 1, clamped by the scene), read-only links, a hidden go-to, the browser's pressed look
// and the addresses it hands to the system's opener.
#include "tests/floorplan/ScenePlantTestSupport.h"
#include "tests/floorplan/WidgetTestSupport.h"

#include "floorplan/widgets/kplRuvoGoTo.h"
#include "floorplan/widgets/kplRuvoOpenBrowser.h"
#include "platform/SystemBrowser.h"
#include "tests/support/testing/LogCapture.h"

namespace {

using namespace floorplan_test;

// A go-to on the built sample (anna: "Ground" with three maps, "Upper" with two).
class GoToOnTheSample : public ScenePlantSampleTest {
protected:
    // Puts the component on a plain 3D button and connects it through AddNavigation, without a
    // placement. One frame is run before it is returned, so a press does not come before the
    // component's first update. The tab comes before the menu here, the other way round from the
    // case table below.
    kplRuvoGoTo& GoTo(int tab, int menu, bool readOnly = false) {
        kplGui3dSystem::Widget made = kplGui3dSystem::Create3dButton();
        auto* button = dynamic_cast<kplIGui3dButtonController*>(made.controller);
        auto& g = *button->item()->gameObject()->AddComponent<kplRuvoGoTo>();
        g.componentGui().set_viewMode(ViewMode::Classic);
        g.componentGui().set_readOnly(readOnly);
        kplRuvoGoTo::AddNavigation(g, scene(), tab, menu);
        Frames(1);
        return g;
    }
    // Raises the clicked callback directly, so the go-to needs no place on screen and no mouse
    // input.
    static void Press(kplRuvoGoTo& g) { g.button()->onClickedCallback()(g.button()); }
    // The navigator's position holds indices from 0, with the entry in y and the tab in x. The
    // pair puts the entry first, matching the menu, tab order of the cases.
    std::pair<int, int> Shown() const {
        const engine::Vector3 p = plant->controller().navigatorPosition();
        return {static_cast<int>(p.y), static_cast<int>(p.x)}; // (entry, tab)
    }
};

// Ids count from 1 and the shown pairs from 0, so menu 2, tab 1 gives (1, 0). Ids that are too
// large stop at the last one there is: 9, 9 ends at (1, 1), as the second entry has two maps. 0
// and -4 go to the first.
TEST_F(GoToOnTheSample, IdsFromOneAreClampedToTheMapsAndTabsThereAre) {
    BuildSample("anna");
    struct Case {
        int menu, tab;
        std::pair<int, int> shown;
    } cases[] = {
        {2, 1, {1, 0}}, {1, 3, {0, 2}}, {9, 9, {1, 1}}, {0, -4, {0, 0}}, {1, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        auto& g = GoTo(c.tab, c.menu);
        Press(g);
        EXPECT_EQ(Shown(), c.shown) << "menu " << c.menu << ", tab " << c.tab;
    }
}

TEST_F(GoToOnTheSample, TheShownTargetAndAReadOnlyGoToChangeNothing) {
    BuildSample("anna");
    auto& g = GoTo(2, 2);
    Press(g);
    // An ASSERT, because the second press only tests "already there" if the first one arrived.
    ASSERT_EQ(Shown(), std::make_pair(1, 1));
    kplIGui3dTabListController* tab = scene().currentTab();
    int moves = 0;
    // Connected after the first press, so that real move is not counted and the expected number is
    // 0.
    auto counting =
        scene().onNavigatorChangeCallback().Connect([&](kplIRuvoScenePlantController&, bool, int, int) { ++moves; });
    Press(g);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(scene().currentTab(), tab);
    // Aims at (0, 0) while (1, 1) is shown, so a read-only go-to that did navigate would be
    // noticed.
    auto& locked = GoTo(1, 1, /*readOnly=*/true);
    Press(locked);
    EXPECT_EQ(Shown(), std::make_pair(1, 1));
    EXPECT_EQ(moves, 0);
}

// Puts a recorder in place of the system's opener. It stores each argument list and reports
// success, so the tests start no browser.
class LinkWidgets : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        platform::SystemBrowser::SetOpener([this](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return true;
        });
    }
    void TearDown() override {
        // The recorder captures this fixture and must be taken out before the fixture is gone, or
        // a later call would write into a destroyed list.
        platform::SystemBrowser::SetOpener({});
        WidgetTest::TearDown();
    }
    std::vector<std::vector<std::string>> opened;
};

TEST_F(LinkWidgets, AHiddenGoToIsInvisibleButKeepsAnActiveItem) {
    Placement p;
    p.text = "Garden";
    p.hide = HideMode::Always;
    auto& g = Show<kplRuvoGoTo>(p);
    EXPECT_FLOAT_EQ(Text(g).transparency(), 1.0f);
    EXPECT_TRUE(Mesh(g).isTrasparent());
    EXPECT_TRUE(g.circle()->item()->mesh()->isTrasparent());
    EXPECT_TRUE(Item(g).isActive());
    // Hiding does not stop interaction; it takes the Never mode of the second placement to do
    // that.
    EXPECT_TRUE(Item(g).isInteractive());

    Placement d;
    d.text = "Garden";
    d.interactive = InteractiveMode::Never;
    auto& disabled = Show<kplRuvoGoTo>(d);
    EXPECT_FALSE(Item(disabled).isInteractive());
    ExpectColor(Text(disabled).color(), Disabled());
}

TEST_F(LinkWidgets, TheBrowserOpensOnlyWebAddressesAsOneArgument) {
    Placement p;
    auto& b = Show<kplRuvoOpenBrowser>(p);
    b.set_kplUrl("https://example.org/a?b=1");
    Click(Item(b));
    ASSERT_EQ(opened.size(), 1u);
    // The address is one entry of an argument list and not part of a command line, so characters
    // such as "?" need no quoting.
    EXPECT_EQ(opened[0], (std::vector<std::string>{"xdg-open", "https://example.org/a?b=1"}));
    // An empty text, two other schemes and a bare path. The list must keep its single entry from
    // the https address, with one log line for each refusal.
    for (const char* refused : {"", "file:///etc/passwd", "javascript:alert(1)", "/home/anna/notes.txt"}) {
        tavtest::LogCapture log;
        b.set_kplUrl(refused);
        Click(Item(b));
        EXPECT_EQ(opened.size(), 1u) << refused;
        EXPECT_EQ(log.Count("not opened"), 1u) << refused;
    }
}

TEST_F(LinkWidgets, AReadOnlyBrowserOpensNothingYetDimsWhilePressed) {
    Placement p;
    p.readOnly = true;
    auto& b = Show<kplRuvoOpenBrowser>(p);
    b.set_kplUrl("https://example.org/");
    // Press and release are played apart so that the alpha can be read in between. Read-only
    // blocks the opening but not this feedback.
    Play("1 mouse down 0 " + Px(Item(b)) + "\n", 2);
    EXPECT_FLOAT_EQ(Mesh(b).color().a, kplRuvoOpenBrowser::kPressedAlpha);
    Play("1 mouse up 0 " + Px(Item(b)) + "\n", 2);
    EXPECT_FLOAT_EQ(Mesh(b).color().a, 1.0f);
    // Checked after the release, when the click is complete; before it, an empty list would prove
    // nothing.
    EXPECT_TRUE(opened.empty());
}

} // namespace
