// The tree navigator: the rows of one node's children, walking down through branch rows,
// leaf rows reported to the owner, the rows an interface layer disables, and the
// alternating row colours.
#include "tests/widgets/containers/ChromeTestSupport.h"

#include "engine/render/Texture2D.h"
#include "scene/SceneGraphAll.h"
#include "toolkit/core/ResourcesManager.h"
#include "widgets/containers/kplGui3dTavTreeNavigatorPro.h"

#include <memory>
#include <string>
#include <vector>

using namespace containers_test;
using SceneGraph = kpl::Ruvo::SceneGraph;
using Layer = vnUtility::EInterfaceLayer;

namespace {

// The scene owns the nodes, and light, floor and door only point into it; they are null until
// BuildHouse runs. The navigator is given plain pointers to the scene and the resources, which the
// fixture keeps for the length of a test.
class TreeNavigatorTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        scene.name = "home";
        nav = &MakeWidget<kplGui3dTavTreeNavigatorPro>("_navigator");
        nav->item()->set_size({6, 2, 0});
        nav->Update();
    }
    template <class Kind>
    Kind* Add(SceneGraph::Base* parent, const std::string& name, bool withIcon = false) {
        // Every node is constructed with the scene, even when its parent is a group inside it. The
        // plain pointer is taken before the move, since node is empty afterwards, and stays good
        // while the parent keeps the child.
        auto node = std::make_unique<Kind>(&scene);
        Kind* raw = node.get();
        raw->name = name;
        if (withIcon) {
            SceneGraph::Icon icon;
            // The picture is named, not held: the navigator looks "sheet" up in the resources it
            // is given. The second offset is left at its default, which the first test expects to
            // read as 0.
            icon.srcId = "sheet";
            icon.textureTransform.size[0] = 0.25f;
            icon.textureTransform.size[1] = 0.5f;
            icon.textureTransform.offset[0] = 0.75f;
            icon.color = {10, 20, 30, 200};
            icon.enableColors = true;
            raw->icons.push_back(icon);
        }
        parent->AddChild(std::move(node));
        return raw;
    }
    // Light (a leaf), Floor (a branch with an icon: Morning, Fan), Door (a leaf).
    void BuildHouse() {
        // The order of these calls is the order of the rows. The tests rely on it by index: 0 is
        // Light, 1 is Floor and 2 is Door.
        light = Add<SceneGraph::Switch>(&scene, "Light");
        floor = Add<SceneGraph::Group>(&scene, "Floor", true);
        Add<SceneGraph::Scenario>(floor, "Morning");
        Add<SceneGraph::Switch>(floor, "Fan");
        door = Add<SceneGraph::Switch>(&scene, "Door");
    }
    // The rows are read from the list on each call, so ask again after navigating instead of
    // keeping pointers to rows of the previous node.
    std::vector<kplIGui3dTavRowUserProController*> Rows() const { return UserRows(*nav->list()); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto* row : Rows()) names.push_back(row->item()->name());
        return names;
    }
    // Calls the row's click handler directly, with no input or hit test, so it works wherever the
    // row lies. Only the last test sends a real tap.
    static void Click(kplIGui3dTavRowUserProController* row) { row->onClickedCallback()(row); }

    SceneGraph::Scene scene;
    kpl::Stage::ResourcesManager resources;
    kplGui3dTavTreeNavigatorProController* nav = nullptr;
    SceneGraph::Base* light = nullptr;
    SceneGraph::Base* floor = nullptr;
    SceneGraph::Base* door = nullptr;
};

} // namespace

TEST_F(TreeNavigatorTest, ShowsTheChildrenAndOnlyABranchHasTheArrowAndTheIcon) {
    BuildHouse();
    // The texture must be in the resources before setTree, which builds the row icons; the next
    // test shows the icon without it.
    const auto sheet = resources.CreateTexture2D("sheet", engine::Texture2D::Create(2, 2)->EncodeToPNG());
    nav->setTree(&scene, &resources, Layer::None);
    ASSERT_EQ(Names(), (std::vector<std::string>{"Light", "Floor", "Door"}));
    EXPECT_EQ(nav->currentNode(), &scene);
    const auto rows = Rows();
    // Floor is the only node with children and the only one built with an icon, so just row 1 may
    // have either. Each row's data carries its index as text: "0", "1", "2".
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->baseItemRow()->isArrowSubMenuVisible(), i == 1);
        EXPECT_EQ(rows[i]->GetIcon().has_value(), i == 1);
        EXPECT_EQ(rows[i]->baseItemRow()->label(), Names()[i]);
        EXPECT_EQ(rows[i]->data()->ID(), std::to_string(i));
        EXPECT_FALSE(rows[i]->IsDisable());
    }
    const IconModel& icon = *rows[1]->GetIcon();
    EXPECT_EQ(icon.Icon(), sheet);
    EXPECT_EQ(icon.IconTextureSize(), engine::Vector3(0.25f, 0.5f, 0));
    EXPECT_EQ(icon.IconTextureOffset(), engine::Vector3(0.75f, 0, 0));
    EXPECT_EQ(icon.IconTextureColor(), engine::Color32(10, 20, 30, 200));
}

TEST_F(TreeNavigatorTest, ABranchIconWithoutItsPictureOrColoursStillShows) {
    BuildHouse();
    // With colours switched off, the stored 10, 20, 30, 200 must be ignored and the icon drawn in
    // opaque white.
    floor->icons.front().enableColors = false;
    nav->setTree(&scene, &resources, Layer::None); // "sheet" is not in the resources
    const IconModel& icon = *Rows()[1]->GetIcon();
    EXPECT_EQ(icon.Icon(), nullptr);
    EXPECT_EQ(icon.IconTextureColor(), engine::Color32(255, 255, 255, 255));
}

TEST_F(TreeNavigatorTest, ABranchRowGoesDownAndALeafRowIsReported) {
    BuildHouse();
    std::vector<std::pair<kplIGui3dTavTreeNavigatorProController*, SceneGraph::Base*>> reported;
    nav->setTree(&scene, &resources, Layer::None);
    Click(Rows()[0]); // nobody listens yet: nothing happens
    nav->onElementClicked() +=
        [&](kplIGui3dTavTreeNavigatorProController* s, SceneGraph::Base* n) { reported.emplace_back(s, n); };
    Click(Rows()[0]);
    Click(Rows()[2]);
    // Two reports from three clicks: the one made before the handler was added is lost.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].first, nav);
    EXPECT_EQ(reported[0].second, light);
    EXPECT_EQ(reported[1].second, door);

    // A branch click changes the current node instead of being reported, so the count must still
    // be 2 afterwards.
    Click(Rows()[1]);
    EXPECT_EQ(nav->currentNode(), floor);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Morning", "Fan"}));
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(TreeNavigatorTest, AChildlessOrMissingNodeLeavesTheRowsAsTheyWere) {
    BuildHouse();
    // On a fresh navigator a null node leaves everything empty; the calls below repeat it with
    // rows present, where it must not clear them.
    nav->setTree(nullptr, &resources, Layer::None);
    EXPECT_EQ(nav->currentNode(), nullptr);
    EXPECT_TRUE(Rows().empty());
    nav->setTree(&scene, &resources, Layer::None);
    const auto before = Rows();
    // Light has no children to show, so the request is ignored and the scene stays current.
    // Comparing row pointers checks that the same row objects remain, not just the same names.
    nav->setTree(light, &resources, Layer::None);
    nav->setTree(nullptr, &resources, Layer::None);
    EXPECT_EQ(nav->currentNode(), &scene);
    EXPECT_EQ(Rows(), before);
}

TEST_F(TreeNavigatorTest, TheMainBarLayerOfAListStyleSceneEnablesOnlyScenariosMainBarsAndGroups) {
    Add<SceneGraph::Scenario>(&scene, "Scenario");
    Add<SceneGraph::MainBar>(&scene, "MainBar");
    auto* group = Add<SceneGraph::Group>(&scene, "Group");
    Add<SceneGraph::Switch>(group, "Inside");
    auto* leaf = Add<SceneGraph::Switch>(&scene, "Switch");
    Add<SceneGraph::TabBar>(&scene, "TabBar");
    // The style is set before setTree because the rows are enabled or disabled when they are
    // built. The expected flags follow the order of the Add calls, so the Switch and the TabBar,
    // rows 3 and 4, are the disabled ones.
    scene.isGuiMapStyle = false;
    nav->setTree(&scene, &resources, Layer::MainBar);
    std::vector<bool> disabled;
    for (auto* row : Rows()) disabled.push_back(row->IsDisable());
    EXPECT_EQ(disabled, (std::vector<bool>{false, false, false, true, true}));

    // a disabled leaf raises nothing
    int reported = 0;
    kplIGui3dTavTreeNavigatorProEvent handler;
    handler += [&](kplIGui3dTavTreeNavigatorProController*, SceneGraph::Base* n) {
        EXPECT_NE(n, leaf);
        ++reported;
    };
    // The whole event is replaced by a prepared one here, where the other tests add a handler to
    // the existing event.
    nav->set_onElementClicked(handler);
    Click(Rows()[3]);
    EXPECT_EQ(reported, 0);

    // a disabled branch still opens: the Switch row of the tab-bar layer is a branch now
    Add<SceneGraph::Switch>(leaf, "Below");
    // The rows must be built again for the Switch's new child to count.
    nav->setTree(&scene, &resources, Layer::TabBar);
    // The click below proves something only if the row really is disabled, so the test stops here
    // if it is not. Being disabled silences a leaf's report but does not block the way down.
    ASSERT_TRUE(Rows()[3]->IsDisable());
    Click(Rows()[3]);
    EXPECT_EQ(nav->currentNode(), leaf);
}

TEST_F(TreeNavigatorTest, RowColoursStartFromAAfterGoingDownAndUp) {
    BuildHouse();
    Add<SceneGraph::Switch>(&scene, "Window");
    nav->setTree(&scene, &resources, Layer::None);
    Click(Rows()[1]);
    // Going up is done by handing the current node's parent, here the scene, back to setTree.
    nav->setTree(nav->currentNode()->parent(), &resources, Layer::None);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // Even rows take the first skin colour and odd rows the second, so the four rows read A, B, A,
    // B.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(MeshColor(*rows[i]), i % 2 ? SkinB() : SkinA()) << i;
}

TEST_F(TreeNavigatorTest, TheListFollowsTheNavigatorsSizeAndTheBackgroundRepeatsPerRowHeight) {
    BuildHouse();
    nav->setTree(&scene, &resources, Layer::None);
    // The size changes after the rows exist and no Update follows, so the list has to pick it up
    // from the size change itself.
    nav->item()->set_size({3, 4, 0});
    kplIGui3dItem& list = *nav->list()->item();
    EXPECT_EQ(list.size(), engine::Vector3(3, 4, 0));
    EXPECT_NEAR(list.transform()->localPosition().z, -0.001f, 1e-6);
    // The texture repeats once across and 4 / 0.5 = 8 times down, one repeat for each row height.
    EXPECT_EQ(nav->item()->mesh()->textureSize(), engine::Vector2(1, 4 / 0.5f));
}

TEST_F(TreeNavigatorTest, ARealTapOnABranchRowOpensIt) {
    BuildHouse();
    // The navigator is stretched over the whole view from its top left corner, so that the tapped
    // row is on screen.
    nav->item()->set_size({ViewMax().x - ViewMin().x, ViewMax().y - ViewMin().y, 0});
    nav->item()->transform()->set_position({ViewMin().x, ViewMax().y, 0});
    nav->setTree(&scene, &resources, Layer::None);
    Tap(*Rows()[1]->item());
    EXPECT_EQ(nav->currentNode(), floor);
}
