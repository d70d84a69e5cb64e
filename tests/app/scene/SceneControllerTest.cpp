// vnSceneController's bookkeeping: Clean on an empty page and what it resets or keeps,
// the parameter refresh over the row controllers, the favourites node being filled, the
// registry, and the safe button's modes and placement.
#include "tests/app/scene/SceneTestSupport.h"

#include "app/scene/vnSceneController.h"
#include "controllers/actuators/IBaseMVController.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/support/RecordingTavClientController.h"
#include "toolkit/core/ResourcesManager.h"
#include "widgets/containers/kplIGui3dTavMainListProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/containers/kplIGui3dTavTabListProController.h"

#include <memory>
#include <string>
#include <vector>

using namespace widgets_test;
using namespace scene_test;
using kpl::Ruvo::SceneGraph;

// Reaches the controller lists the way the page builders do.
struct vnSceneControllerTestAccess {
    // Ownership moves into the controller's list, so a test keeps no handle to the object and
    // watches it only through the counter it passed in.
    static void AddRow(vnSceneController& c, std::unique_ptr<IBaseMVController> m) {
        c.append_row_controller(std::move(m));
    }
    static void AddMainBar(vnSceneController& c, std::unique_ptr<IBaseMVController> m) {
        c.append_main_bar_controller(std::move(m));
    }
};

namespace {

// A controller that only answers its reference and counts its Destroy calls.
class CountingController final : public IBaseMVController {
public:
    // The counter is borrowed and must outlive this object. The widget is optional; tests that
    // remove by widget pass one, as that pointer is what the removal is matched against.
    CountingController(std::string reference, int* destroyed, kplIGui3dBaseController* widget = nullptr)
        : m_reference(std::move(reference)), m_destroyed(destroyed), m_widget(widget) {}
    // The count lives outside the object, so it can still be read after the list has dropped the
    // controller.
    void Destroy() override { ++*m_destroyed; }
    void UpdatePresentation() override {}
    std::string referenceID() const override { return m_reference; }
    kplIGui3dBaseController* baseGfx() const override { return m_widget; }
    SceneGraph::Base* nodeBase() const override { return nullptr; }

private:
    std::string m_reference;
    int* m_destroyed;
    kplIGui3dBaseController* m_widget;
};

// The model, the creators, the reload handlers and the registry are reached through static calls
// and outlast a single test, so the fixture installs what it needs and undoes it afterwards.
class SceneControllerTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        vnFactoryCreators::Install();
        vnUtility::set_tav_model(&main);
        // Handlers are static, so starting from an empty set keeps another test's handler from
        // being counted here.
        vnSceneController::set_onReloadScene({});
    }
    void TearDown() override {
        // Clean comes first, while the model, the creators and the reload handlers are still in
        // place and the counters are alive.
        controller.Clean();
        // A test's handler may capture this fixture, so it has to go before the fixture does.
        vnSceneController::set_onReloadScene({});
        vnUtility::set_tav_model(nullptr);
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }

    app_test::FakeMainController main;
    kpl::Stage::ResourcesManager resources;
    Project project;
    // Declared after the model, resources and project, so it is destroyed before them.
    vnSceneController controller;
    // What the tests' controllers and reload handler count: the tear-down's Clean still
    // destroys the controllers a test left in the lists and raises the reload.
    int destroyed = 0;
    int reloads = 0;
};

// The first Clean takes destroyed from 0 to 2, one for each list. The second finds both lists
// empty, so destroyed stays at 2, yet the reload is raised again and reloads reaches 2.
TEST_F(SceneControllerTest, CleanResetsThePageAndRaisesTheReloadEachTime) {
    vnSceneController::onReloadScene() += [this] { ++reloads; };
    vnSceneControllerTestAccess::AddRow(controller, std::make_unique<CountingController>("1", &destroyed));
    vnSceneControllerTestAccess::AddMainBar(controller, std::make_unique<CountingController>("2", &destroyed));

    controller.Clean();
    EXPECT_EQ(2, destroyed);
    EXPECT_TRUE(controller.mvcListRowList().empty());
    EXPECT_TRUE(controller.mvcListMainBar().empty());
    // Reading the last call of an empty list would be undefined, so this stops the test first.
    ASSERT_FALSE(main.calls.empty());
    EXPECT_FALSE(main.calls.back().isAnimate);
    EXPECT_EQ(1, reloads);

    controller.Clean();
    EXPECT_EQ(2, destroyed);
    EXPECT_EQ(2, reloads);
    EXPECT_EQ(nullptr, controller.MainList());
    EXPECT_EQ(nullptr, controller.TabList());
    EXPECT_EQ(nullptr, controller.RowList());
    EXPECT_EQ(nullptr, controller.MapNavigator());
    EXPECT_EQ(nullptr, controller.PreviousNode());
}

// Rows "12", "-1" and "12" give a single query of {"12", "12"}: the "-1" is left out, the
// duplicate is kept, and the main bar's "7" does not appear.
TEST_F(SceneControllerTest, ParameterRefreshAsksForTheRowReferencesThenForAll) {
    tavtest::RecordingTavClientController session;
    controller.set_TavController(&session);
    for (const char* reference : {"12", "-1", "12"})
        vnSceneControllerTestAccess::AddRow(controller, std::make_unique<CountingController>(reference, &destroyed));
    vnSceneControllerTestAccess::AddMainBar(controller, std::make_unique<CountingController>("7", &destroyed));
    controller.RefreshParameters();
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"12", "12"}}), session.queries);
    EXPECT_EQ(1, session.allQueries);
    controller.Clean();
    session.queries.clear();
    controller.RefreshParameters();
    // The expected value is one query holding an empty list, not an absence of queries. The
    // all-parameters count was not cleared, so it goes from 1 to 2.
    EXPECT_EQ((std::vector<std::vector<std::string>>{{}}), session.queries);
    EXPECT_EQ(2, session.allQueries);
}

// Widget a is shared by a row controller and a main bar controller, which shows that the row
// removal leaves the main bar list alone.
TEST_F(SceneControllerTest, RemovingAWidgetDestroysOnlyItsControllerInItsOwnList) {
    kplGui3dButtonProController a, b;
    vnSceneControllerTestAccess::AddRow(controller, std::make_unique<CountingController>("1", &destroyed, &a));
    vnSceneControllerTestAccess::AddRow(controller, std::make_unique<CountingController>("2", &destroyed, &b));
    vnSceneControllerTestAccess::AddMainBar(controller, std::make_unique<CountingController>("3", &destroyed, &a));
    controller.RemoveItemFromMVCRowList(&a);
    EXPECT_EQ(1, destroyed);
    ASSERT_EQ(1u, controller.mvcListRowList().size());
    EXPECT_EQ("2", controller.mvcListRowList()[0]->referenceID());
    EXPECT_EQ(1u, controller.mvcListMainBar().size());
    // No row matches a any more, so a repeated removal does nothing and the count stays at 1.
    controller.RemoveItemFromMVCRowList(&a);
    EXPECT_EQ(1, destroyed);
}

TEST_F(SceneControllerTest, FavouritesAreAddedOnceAndOnlyWhileANodeIsBeingFilled) {
    auto* lamp = project.Add(nullptr, "lamp", 2);
    // No node is being filled yet, so this call has nowhere to add the lamp and must simply be
    // harmless.
    controller.AddFavoriteToCurrentNode(lamp);
    SceneGraph::Favorites favourites(&project.scene);
    controller.set_currentFavoriteNode(&favourites);
    controller.AddFavoriteToCurrentNode(lamp);
    controller.AddFavoriteToCurrentNode(lamp);
    // A null node is ignored, so after three calls on the current node the list holds the lamp
    // once.
    controller.AddFavoriteToCurrentNode(nullptr);
    EXPECT_EQ((std::vector<SceneGraph::Base*>{lamp}), favourites.favoriteList);
    // The favourites node is local to this test, so the controller must let go of it before it
    // goes out of scope.
    controller.set_currentFavoriteNode(nullptr);
}

TEST_F(SceneControllerTest, NormalModeEndsEditingInTheContainersAndOtherModesChangeNothing) {
    auto* bar = project.Add<SceneGraph::MainBar>(nullptr, "bar", 0, 0);
    auto* group = project.Add(bar, "g", 1);
    project.Add(group, "row", 2);
    controller.PopulateList(&project.scene, &resources, false, false, -1, -1);
    controller.PopulateList(group, &resources, false, false, -1, -1);
    // All three containers must exist after the two calls, since they are dereferenced below.
    ASSERT_TRUE(controller.MainList() && controller.TabList() && controller.RowList());
    // The flags start as true so that the later false results can only come from the switch to
    // normal mode.
    controller.MainList()->set_isEditable(true);
    controller.TabList()->set_isEditable(true);
    controller.RowList()->set_showOption(true);
    controller.SetMode(EEditMode::EditUI);
    EXPECT_TRUE(controller.MainList()->isEditable());
    EXPECT_TRUE(controller.TabList()->isEditable());
    EXPECT_TRUE(controller.RowList()->showOption());
    controller.SetMode(EEditMode::Normal);
    EXPECT_FALSE(controller.MainList()->isEditable());
    EXPECT_FALSE(controller.TabList()->isEditable());
    EXPECT_FALSE(controller.RowList()->showOption());
}

// Lookup is by widget address, and an unknown widget gives null. Add and Get are static, yet Clean
// on an instance empties the registry, so no entry is left keyed by the local row after the test.
TEST_F(SceneControllerTest, RegistryAnswersTheRegisteredNodeOrNoneAndIsEmptiedByClean) {
    kplGui3dButtonProController row;
    EXPECT_EQ(nullptr, vnSceneController::Get(&row));
    auto* lamp = project.Add(nullptr, "lamp", 2);
    vnSceneController::Add(&row, lamp);
    EXPECT_EQ(lamp, vnSceneController::Get(&row));
    controller.Clean();
    EXPECT_EQ(nullptr, vnSceneController::Get(&row));
}

} // namespace
