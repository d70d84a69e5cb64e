// Adding entries from the page lists on a list-style page made in code: the "Edit" menu
// of each list, the component chooser (a kind the list does not take, a component moved
// under the current node, a group made a tab, going back up the folders) and "Add icon"
// (new main bars with references no other node uses, tab bars without).
#include "tests/app/scene/SceneTestSupport.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/support/SampleProject.h"
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "app/scene/vnSceneController.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplGui3dTavTreeNavigatorProController.h"
#include "widgets/containers/kplIGui3dTavMainListProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/containers/kplIGui3dTavTabListProController.h"
#include "widgets/rows/kplIGui3dTavCustomRowProController.h"
#include "widgets/rows/kplIGui3dTavRowUserProController.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

using namespace widgets_test;
using namespace scene_test;
using kpl::Ruvo::SceneGraph;

namespace {

using Node = SceneGraph::Base;

// Home (main bar) > Ground (tab) > Kitchen (group) > Lamp; the component folder holds
// Spare lamp, Spare group and the folder More (> Deep).
class SceneAddEntriesTest : public WidgetsTest {
protected:
    // The order matters: the widget world and the panels come first, then the factory creators,
    // and only then nodes and controller. The test tree is built before any list is shown, so each
    // test starts from the same four levels, numbered 0 (Home) to 3 (Lamp).
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        vnFactoryCreators::Install();
        home = project.Add<SceneGraph::MainBar>(nullptr, "Home", 0);
        ground = project.Add<SceneGraph::TabBar>(home, "Ground", 1);
        kitchen = project.Add(ground, "Kitchen", 2);
        project.Add<SceneGraph::Switch>(kitchen, "Lamp", 3, 2);
        // The folder is not a child of the scene. The fixture owns it and the scene only gets a
        // raw pointer, so a component counts as unused while its parent is this folder, which is
        // what the tests compare against.
        folder = std::make_unique<SceneGraph::Group>(&project.scene);
        project.scene.componentsFolder = folder.get();
        spareLamp = Component<SceneGraph::Switch>(folder.get(), "Spare lamp", 2);
        spareGroup = Component<SceneGraph::Group>(folder.get(), "Spare group", 1);
        more = Component<SceneGraph::Group>(folder.get(), "More", 1);
        Component<SceneGraph::Switch>(more, "Deep", 2);
        tav.sceneRoot = &project.scene;
        controller.set_TavController(&tav);
        // Requests for another page are answered at once by filling the lists again inside the
        // same call. The user and password flags are ignored here, while the go-to flag and the
        // position are passed on.
        controller.onClickedCallback() += [this](Node* n, bool, bool goTo, bool, int x, int y) {
            controller.PopulateList(n, &resources, false, goTo, x, y);
        };
    }
    // The controller is cleaned while the creators and the widget world still exist. The base
    // class comes last because it takes down what the earlier steps rely on.
    void TearDown() override {
        controller.Clean();
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
    // Builds a node directly under the given parent with the given number of icons. The reference
    // is "c" plus the name, so "Deep" gets "cDeep"; two components of one name share a reference
    // unless the caller overwrites it.
    template <class Kind>
    Kind* Component(Node* parent, const std::string& name, int icons) {
        auto node = std::make_unique<Kind>(&project.scene);
        // The raw pointer is taken before the move, since the unique pointer is null once the
        // parent owns the node. It stays usable when the component is later moved to another
        // parent.
        Kind* raw = node.get();
        raw->name = name;
        raw->reference = "c" + name;
        for (int i = 0; i < icons; ++i) raw->icons.emplace_back();
        parent->AddChild(std::move(node));
        return raw;
    }
    // Fills the lists for a node without a tap position (-1, -1) and runs eight frames, so that
    // the tests read the lists after they had time to settle.
    void Show(Node* node) {
        controller.PopulateList(node, &resources, false, false, -1, -1);
        Frames(8);
    }
    // Gives an empty list when no menu is open. A child of another widget class becomes a null
    // entry and is not dropped, so the size checks count everything in the menu.
    std::vector<kplIGui3dTavCustomRowProController*> MenuRows() {
        std::vector<kplIGui3dTavCustomRowProController*> rows;
        if (kplIGui3dTavPopUpProController* menu = controller.EditUIPopUp())
            for (kplIGui3dBaseController* c : menu->list()->children())
                rows.push_back(dynamic_cast<kplIGui3dTavCustomRowProController*>(c));
        return rows;
    }
    // Looks the row up in the menu open at this moment and gives null when there is none. Do not
    // keep the result, because choosing an entry can close the menu.
    kplIGui3dTavCustomRowProController* MenuRow(EEditLoginRow type) {
        for (auto* row : MenuRows())
            if (row && row->rowType() == type) return row;
        return nullptr;
    }
    // The chooser's navigator, after "Add component".
    kplGui3dTavTreeNavigatorProController* OpenChooser() {
        // The "Edit" menu must already be open. Null comes back when the menu has no such row,
        // when no chooser appeared, or when the chooser holds anything but exactly one navigator,
        // so callers assert on the result first.
        kplIGui3dTavCustomRowProController* add = MenuRow(EEditLoginRow::AddComponent);
        if (!add) return nullptr;
        add->onClickedRow()(add);
        kplIGui3dTavPopUpProController* chooser = controller.EditUISubPopUp();
        if (!chooser || chooser->list()->children().size() != 1) return nullptr;
        return dynamic_cast<kplGui3dTavTreeNavigatorProController*>(chooser->list()->children()[0]);
    }
    // Finds the first row of that name in the folder shown now. Rows change with the folder, so
    // look them up again after each move; null means the name is not listed or has another row
    // class.
    static kplIGui3dTavRowUserProController* NavRow(kplGui3dTavTreeNavigatorProController& nav,
                                                    const std::string& name) {
        for (kplIGui3dBaseController* c : nav.list()->children())
            if (c->item()->name() == name) return dynamic_cast<kplIGui3dTavRowUserProController*>(c);
        return nullptr;
    }
    // Runs the row's callback directly, without a pointer event. A disabled row can therefore be
    // clicked too, which the test of the refused component needs. The row must not be null.
    static void Click(kplIGui3dTavRowUserProController* row) { row->onClickedCallback()(row); }
    // Takes a pointer to one of the skin's colour getters and reads it from the current skin, so
    // the expected colours follow the skin and are not written into the tests.
    static engine::Color Skin(engine::Color (kplIGui3dSkinPro::*c)() const) {
        return (kpl::Stage::Gui::System::skin()->*c)();
    }
    // Needs an open menu, and expects the click to close it before another frame runs. Callers
    // must therefore open the menu again for each icon. The assertion leaves only this helper, not
    // the calling test.
    void AddIcon() {
        kplIGui3dTavCustomRowProController* add = MenuRow(EEditLoginRow::AddIcon);
        ASSERT_NE(nullptr, add);
        add->onClickedRow()(add);
        EXPECT_EQ(nullptr, controller.EditUIPopUp());
        Frames(2);
    }
    // Searches direct children only and keeps their order; deeper nodes of the same name are not
    // found.
    static std::vector<Node*> Named(Node& parent, const std::string& name) {
        std::vector<Node*> found;
        for (kpl::Tree* c : parent.children())
            if (auto* n = dynamic_cast<Node*>(c); n && n->name == name) found.push_back(n);
        return found;
    }

    Project project;
    // Declared after the project, so it is destroyed before it: the components were built with a
    // pointer to the project's scene. A component that was moved out belongs to its new parent by
    // then.
    std::unique_ptr<SceneGraph::Group> folder;
    Node* home = nullptr;
    Node* ground = nullptr;
    Node* kitchen = nullptr;
    Node* spareLamp = nullptr;
    Node* spareGroup = nullptr;
    Node* more = nullptr;
    tavtest::RecordingTavClientController tav;
    kpl::Stage::ResourcesManager resources;
    // Last member, hence destroyed first, while the client, the resources and the nodes it was
    // given still exist.
    vnSceneController controller;
};

TEST_F(SceneAddEntriesTest, TheRowListsMenuOnlyAddsComponentsAndTheOthersAlsoAddIcons) {
    const engine::Color a = Skin(&kplIGui3dSkinPro::tavBackgroundColorA);
    const engine::Color b = Skin(&kplIGui3dSkinPro::tavBackgroundColorB);
    Show(&project.scene);
    controller.MainList()->onOptionClickedCallback()(controller.MainList());
    ASSERT_NE(nullptr, controller.EditUIPopUp());
    EXPECT_EQ("editUIPopUp", controller.EditUIPopUp()->item()->name());
    EXPECT_EQ("Edit", controller.EditUIPopUp()->title());
    auto rows = MenuRows();
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(EEditLoginRow::AddComponent, rows[0]->rowType());
    EXPECT_EQ("Add component", rows[0]->text()->text());
    // Menu rows are striped by position: the first takes colour A, the second colour B. The single
    // entry of the row list's menu below is again a first row and takes A.
    EXPECT_EQ(a, rows[0]->item()->mesh()->color());
    EXPECT_EQ(EEditLoginRow::AddIcon, rows[1]->rowType());
    EXPECT_EQ("Add icon", rows[1]->text()->text());
    EXPECT_EQ(b, rows[1]->item()->mesh()->color());

    Show(home);
    controller.TabList()->onOptionClickedCallback()(controller.TabList());
    rows = MenuRows();
    // Two rows and not four: nothing of the main list's menu, opened earlier, is left in this one.
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(EEditLoginRow::AddComponent, rows[0]->rowType());
    EXPECT_EQ(EEditLoginRow::AddIcon, rows[1]->rowType());

    Show(ground);
    controller.RowList()->onOptionClickedCallback()(controller.RowList());
    rows = MenuRows();
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(EEditLoginRow::AddComponent, rows[0]->rowType());
    EXPECT_EQ(a, rows[0]->item()->mesh()->color());
}

TEST_F(SceneAddEntriesTest, AComponentTheListDoesNotTakeIsDisabledAndTheRowListTakesItUnderTheCurrentNode) {
    Show(&project.scene);
    controller.MainList()->onOptionClickedCallback()(controller.MainList());
    kplGui3dTavTreeNavigatorProController* nav = OpenChooser();
    ASSERT_NE(nullptr, nav);
    EXPECT_EQ("editUISubPopUp", controller.EditUISubPopUp()->item()->name());
    EXPECT_TRUE(controller.MainList()->isEditable());
    ASSERT_NE(nullptr, NavRow(*nav, "Spare lamp"));
    EXPECT_TRUE(NavRow(*nav, "Spare lamp")->IsDisable());
    // The callback runs although the row is disabled, so the refusal has to hold in the click
    // handling as well: the component stays in its folder and the chooser stays open.
    Click(NavRow(*nav, "Spare lamp"));
    EXPECT_EQ(folder.get(), spareLamp->parent());
    EXPECT_NE(nullptr, controller.EditUISubPopUp()) << "nothing was chosen";

    // Both levels are shown in turn, Home for the tab list and Ground for the row list, so that
    // Ground is the current node when the menu opens.
    Show(home);
    Show(ground);
    // False means the next row takes colour B. If the lists were rebuilt without restarting the
    // stripes, Kitchen would come out in B and the new row in A; the checks below want A, then B.
    controller.set_rowBkgColorA(false);
    controller.RowList()->onOptionClickedCallback()(controller.RowList());
    nav = OpenChooser();
    ASSERT_NE(nullptr, nav);
    ASSERT_FALSE(NavRow(*nav, "Spare lamp")->IsDisable());
    Click(NavRow(*nav, "Spare lamp"));
    // The very node from the folder is moved, not a copy: its parent changes and it becomes the
    // last child. Both pop-ups are gone as soon as the click returns.
    EXPECT_EQ(ground, spareLamp->parent());
    EXPECT_EQ(spareLamp, ground->children()[ground->ChildCount() - 1]);
    EXPECT_EQ(nullptr, controller.EditUIPopUp());
    EXPECT_EQ(nullptr, controller.EditUISubPopUp());
    Frames(8);
    const auto rows = controller.RowList()->list()->children();
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("Kitchen", rows[0]->item()->name());
    EXPECT_EQ("Spare lamp", rows[1]->item()->name());
    EXPECT_EQ(Skin(&kplIGui3dSkinPro::tavBackgroundColorA), rows[0]->item()->mesh()->color());
    EXPECT_EQ(Skin(&kplIGui3dSkinPro::tavBackgroundColorB), rows[1]->item()->mesh()->color());
}

TEST_F(SceneAddEntriesTest, AGroupChosenInTheTabListBecomesTheLastTab) {
    // Starts from another style than the one expected afterwards, so the check for Icon proves
    // that the move changed it.
    spareGroup->eGfxStyle = SceneGraph::EGfxStyle::Row;
    Show(&project.scene);
    Show(home);
    controller.TabList()->onOptionClickedCallback()(controller.TabList());
    kplGui3dTavTreeNavigatorProController* nav = OpenChooser();
    ASSERT_NE(nullptr, nav);
    EXPECT_TRUE(controller.TabList()->isEditable());
    Click(NavRow(*nav, "Spare group"));
    EXPECT_EQ(home, spareGroup->parent());
    EXPECT_EQ(spareGroup, home->children()[home->ChildCount() - 1]);
    EXPECT_EQ(SceneGraph::EGfxStyle::Icon, spareGroup->eGfxStyle);
    // Level 1 is the level of Ground, its new neighbour. The list already counts both tabs
    // although no frame has run since the click.
    EXPECT_EQ(1, spareGroup->uiLevel);
    EXPECT_EQ(2u, controller.TabList()->list()->children().size());
}

TEST_F(SceneAddEntriesTest, BackGoesUpOneFolderAndAtTheTopClosesOnlyTheChooser) {
    Show(&project.scene);
    controller.MainList()->onOptionClickedCallback()(controller.MainList());
    kplGui3dTavTreeNavigatorProController* nav = OpenChooser();
    ASSERT_NE(nullptr, nav);
    // More has a child, so the click opens it inside the same navigator instead of adding it to
    // the page, and the chooser stays open.
    Click(NavRow(*nav, "More"));
    EXPECT_EQ(more, nav->currentNode());
    kplIGui3dTavPopUpProController* chooser = controller.EditUISubPopUp();
    chooser->onClickBack()(chooser);
    EXPECT_EQ(folder.get(), nav->currentNode());
    EXPECT_NE(nullptr, NavRow(*nav, "Spare lamp"));
    // The navigator is back at the component folder, so this second step has nowhere to go and
    // closes the chooser. Its navigator must not be used afterwards.
    chooser->onClickBack()(chooser);
    Frames(2);
    EXPECT_EQ(nullptr, controller.EditUISubPopUp()) << "the chooser is closed";
    EXPECT_NE(nullptr, controller.EditUIPopUp()) << "the menu stays";
}

TEST_F(SceneAddEntriesTest, AddIconGivesMainBarsAReferenceNoOtherNodeUsesAndTabBarsNone) {
    // every reference of the range but two is taken by components
    for (int r = 1000; r < 4998; ++r)
        Component<SceneGraph::Switch>(folder.get(), "used", 0)->reference = std::to_string(r);
    // The loop above took 1000 to 4997, which leaves 4998 and 4999. The first new bar uses one of
    // them, so the second can only get the other if references in the page are checked as well as
    // those in the folder.
    Show(&project.scene);
    for (int i = 0; i < 2; ++i) {
        controller.MainList()->onOptionClickedCallback()(controller.MainList());
        AddIcon();
    }
    const std::vector<Node*> bars = Named(project.scene, "Untitled");
    ASSERT_EQ(2u, bars.size());
    std::set<std::string> references;
    for (Node* bar : bars) {
        EXPECT_EQ(SceneGraph::EType::MainBar, bar->eType());
        EXPECT_EQ(1u, bar->icons.size());
        references.insert(bar->reference);
    }
    // Compared as a set because either bar may have received either number; two equal references
    // would shrink the set to one entry.
    EXPECT_EQ((std::set<std::string>{"4998", "4999"}), references);
    // Adding a bar does not open it. The list holds Home and the two new bars.
    EXPECT_EQ(&project.scene, controller.CurrentNode());
    EXPECT_EQ(3u, controller.MainList()->list()->children().size());

    Show(home);
    for (int i = 0; i < 2; ++i) {
        controller.TabList()->onOptionClickedCallback()(controller.TabList());
        AddIcon();
    }
    const std::vector<Node*> tabs = Named(*home, "Untitled");
    ASSERT_EQ(2u, tabs.size());
    for (Node* tab : tabs) {
        EXPECT_EQ(SceneGraph::EType::TabBar, tab->eType());
        EXPECT_EQ("", tab->reference);
    }
}

// The "Edit" menu over the kitchen page of the sample project list-home.json ("family").
class ScreenshotSceneAddEntriesTest : public WidgetsScreenTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        WidgetsScreenTest::SetUp();
        const bool landscape = GetParam();
        // False gives a portrait screen of 1080 by 1920, true a landscape one of 1280 by 720. A
        // skip returns before the creators are installed, yet TearDown still runs, so its steps
        // have to cope with nothing having been set up.
        if (!StartScreen(landscape ? 1280 : 1080, landscape ? 720 : 1920)) GTEST_SKIP() << m_skipReason;
        // The application size is taken from what the camera shows in world units, so it can only
        // be read once the screen has started.
        const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        vnFactoryCreators::Install();
    }
    void TearDown() override {
        controller.Clean();
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
    }
    // Writes the sample project to a temporary database, parses it into the graph member and
    // deletes the folder again. Failures are reported with EXPECT because a function that returns
    // a value cannot use ASSERT; the test itself checks the scene for null.
    SceneGraph::Scene* LoadSample() {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("tav_scene_add-" + std::to_string(::getpid())); // tests run side by side
        std::filesystem::create_directories(folder);
        const std::string db = (folder / "list-home.ruvo").string();
        std::string error;
        EXPECT_TRUE(tavtest::WriteProject(tavtest::SampleDescription("list-home.json"), db, &error)) << error;
        EXPECT_TRUE(graph.ParseFromDb(db, "family", "3.2.1"));
        std::filesystem::remove_all(folder);
        SceneGraph::Scene* scene = graph.scene();
        // Each picture is registered under its id, and its selected look under the id plus
        // "_selected". Images without data are passed over.
        for (const auto& [id, image] : scene->images) {
            if (image && image->data) resources.CreateTexture2D(id, *image->data);
            if (image && image->dataSelected) resources.CreateTexture2D(id + "_selected", *image->dataSelected);
        }
        return scene;
    }

    kpl::Ruvo::SceneGraph graph;
    kpl::Stage::ResourcesManager resources;
    vnSceneController controller;
};

TEST_P(ScreenshotSceneAddEntriesTest, TheEditMenuOverTheRows) {
    SceneGraph::Scene* scene = LoadSample();
    ASSERT_NE(nullptr, scene);
    controller.PopulateList(scene, &resources, false, false, -1, -1);
    Frames(4);
    // Walks down the first branch, from the scene to its first main bar and that bar's first
    // child, filling one list per step. The row list whose menu is opened exists only after the
    // last step.
    auto* home = static_cast<Node*>(scene->children()[0]);
    controller.PopulateList(home, &resources, false, false, -1, -1);
    Frames(8);
    controller.PopulateList(static_cast<Node*>(home->children()[0]), &resources, false, false, -1, -1);
    Frames(8);
    controller.RowList()->onOptionClickedCallback()(controller.RowList());
    Frames(2);
    Check(GetParam() ? "scene_edit_menu_landscape.png" : "scene_edit_menu.png");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotSceneAddEntriesTest, ::testing::Values(false, true));

} // namespace
