// vnSceneController::CreateGfxComponent on the widget factory with stand-in icon tiles
// and error rows: the entry checks and the user-level table, the row stripes, the plain
// row of the default branch with its sub-menu forward, the failure handling of a kind
// (error row, console line, nothing left behind) and of the main-bar branch (engine log
// only), the main-bar and tab icons with their ids and taps, and the actuator kinds'
// rows and controllers.
#include "tests/app/scene/SceneTestSupport.h"

#include "app/main/vnMainSceneSteps.h"
#include "app/scene/vnSceneController.h"
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/containers/formMVController.h"
#include "controllers/containers/listViewMVController.h"
#include "controllers/features/browserMVController.h"
#include "controllers/features/datePickerMVController.h"
#include "controllers/features/dynamicMVController.h"
#include "controllers/features/dynamicWebPageMVController.h"
#include "controllers/features/eventListViewMVController.h"
#include "controllers/features/inputMVController.h"
#include "controllers/features/ipCameraImageMVController.h"
#include "controllers/features/ipCameraMVController.h"
#include "controllers/features/irrigationMVController.h"
#include "controllers/features/pinPadMVController.h"
#include "controllers/features/seatMVController.h"
#include "controllers/features/timeIntervalMVController.h"
#include "controllers/features/webMVController.h"
#include "controllers/features/weekTimerCalendarMVController.h"
#include "core/Console.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "services/kplIGui3dTavIPCameraProController.h"
#include "services/vnSceneIcons.h"
#include "services/vnThread.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/entry/kplIGui3dTavSeatProController.h"
#include "widgets/page/kplGui3dTavEventListViewProController.h"
#include "widgets/page/kplGui3dTavIrrigationRowProController.h"
#include "widgets/page/kplIGui3dTavDynamicProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/page/kplIGui3dTavInputTextProController.h"
#include "widgets/rows/kplIGui3dTavRowBarGraphProController.h"
#include "widgets/rows/kplIGui3dTavRowBrowserProController.h"
#include "widgets/rows/kplIGui3dTavRowFormProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplIGui3dTavRowListViewProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPinPadProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"
#include "widgets/timers/kplIGui3dTavRowDatePickerProController.h"
#include "widgets/timers/kplIGui3dTavRowTimeIntervalProController.h"
#include "widgets/timers/kplIGui3dTavYearTimerCalendarProController.h"
#include "widgets/values/kplGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowWidgetDimmerProController.h"

#include <string>
#include <tuple>
#include <vector>

#include "controllers/remote/remoteControlMVController.h"
#include "controllers/setpoints/chronothermostatMVController.h"
#include "controllers/setpoints/climaMVController.h"
#include "engine/World.h"
#include "tests/support/testing/RefusedAddress.h"
#include "toolkit/panels/kplGui3dTavPopUpPro.h"
#include "widgets/rows/kplIGui3dTavRowClimaProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteControlProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"

using namespace widgets_test;
using namespace scene_test;
using kpl::Ruvo::SceneGraph;

namespace {

// Calls CreateGfxComponent for single nodes, mostly without a page around them. Every widget built
// this way is checked by casting it to the expected row class, and its controller by its place in
// mvcListRowList, which follows the order of creation.
class SceneComponentsTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        vnFactoryCreators::Install();
        // A fixed width for the layout. The slider test sets its list to 4.5, which differs from
        // this 6, so it can tell whose width a row took.
        vnScreen::SetAppWidth(6, false);
    }
    void TearDown() override {
        // Cleaning comes before the wait for the worker threads, and both before the creators are
        // removed. A thread still running after ten seconds fails the test.
        controller.Clean();
        // the web pages' availability checks run on worker threads: none may outlive the test
        EXPECT_TRUE(vnThread::JoinAll(std::chrono::seconds(10)));
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
    // Null and nodes that get no widget are legal input and result here; callers must check before
    // they use the helpers below.
    kplIGui3dBaseController* Create(SceneGraph::Base* node) { return controller.CreateGfxComponent(node, &resources); }
    static engine::Color Skin(engine::Color (kplIGui3dSkinPro::*c)() const) {
        return (kpl::Stage::Gui::System::skin()->*c)();
    }
    static engine::Color MeshColor(kplIGui3dBaseController* w) { return w->item()->mesh()->color(); }
    // Calls the click handler of the widget's item with a null argument, so it suits only handlers
    // that do not read their argument.
    static void Tap(kplIGui3dBaseController* w) { w->item()->selectionCallbacks()->onClickedCallback()(nullptr); }

    Project project;
    kpl::Stage::ResourcesManager resources;
    vnSceneController controller;
};

TEST_F(SceneComponentsTest, UserLevelsRefuseOnlyWhenBothSidesHaveLevelsAndNoneIsShared) {
    struct Case {
        std::vector<std::string> node;
        std::string user;
        std::vector<std::string> userLevels;
        bool shown;
    };
    // With node levels L1 and L2 and the user level L3 nothing is shared, so the node is refused;
    // L2 on both sides is enough to pass. An empty list on either side, or a user without a name,
    // passes. The last case shows that the comparison is case-sensitive: "l2" does not match "L2".
    const Case cases[] = {
        {{"L1", "L2"}, "family", {"L3"}, false},
        {{"L2", "L4"}, "family", {"L2", "L3"}, true},
        {{}, "family", {"L3"}, true},
        {{"L1"}, "family", {}, true},
        {{"L1"}, "", {"L3"}, true},
        {{"l2"}, "family", {"L2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node.empty() ? std::string("none") : c.node.front());
        project.scene.user.name = c.user;
        project.scene.user.userlevel = c.userLevels;
        auto* group = project.Add(nullptr, "g", 2);
        group->userlevel = c.node;
        // The check itself and the creation must agree. A group in list style otherwise gets a
        // plain row, so a null widget here can only come from the user levels.
        EXPECT_EQ(c.shown, vnSceneController::PassesUserLevels(*group));
        EXPECT_EQ(c.shown, Create(group) != nullptr);
    }
    // the scene root is never refused
    project.scene.userlevel = {"L1"};
    // The user name is still "family" from the last case, and L1 against L3 would refuse an
    // ordinary node, as in the first case.
    project.scene.user.userlevel = {"L3"};
    EXPECT_TRUE(vnSceneController::PassesUserLevels(project.scene));
}

TEST_F(SceneComponentsTest, EntryChecksGiveNoneForAbsentNodesHiddenMainBarsAndLog) {
    EXPECT_EQ(nullptr, Create(nullptr));
    // Built without a scene. There is no user to compare with and no style to choose by, so no
    // widget comes out.
    SceneGraph::Group orphan(nullptr);
    EXPECT_EQ(nullptr, Create(&orphan));
    auto* bar = project.Add<SceneGraph::MainBar>(nullptr, "hidden", 0);
    bar->isHide = true;
    EXPECT_EQ(nullptr, Create(bar));
    // A hidden main bar must not use up a number, or the ids of the visible icons would have a
    // gap.
    EXPECT_EQ(0, controller.iconIDMainList());
    EXPECT_EQ(nullptr, Create(project.Add<SceneGraph::Log>(nullptr, "log", 2)));
}

TEST_F(SceneComponentsTest, ListRowsAlternateStripesAndMapRowsTakeColourB) {
    const engine::Color a = Skin(&kplIGui3dSkinPro::tavBackgroundColorA);
    const engine::Color b = Skin(&kplIGui3dSkinPro::tavBackgroundColorB);
    std::vector<engine::Color> colours;
    // The toggle starts at true, which means colour A for the next row, and flips with each row:
    // A, B, A. It is left at false, so the next row would take B.
    for (int i = 0; i < 3; ++i) colours.push_back(MeshColor(Create(project.Add(nullptr, "g", 2))));
    EXPECT_EQ((std::vector<engine::Color>{a, b, a}), colours);
    EXPECT_FALSE(controller.rowBkgColorA());

    // an error row takes a stripe too (a switch reads icon 1 for its pictures)
    kplIGui3dBaseController* error = Create(project.Add<SceneGraph::Switch>(nullptr, "broken", 2, 1));
    ASSERT_NE(nullptr, error);
    EXPECT_EQ(b, MeshColor(error));
    EXPECT_TRUE(controller.rowBkgColorA());
    // Puts the toggle back to false, where B is due. The map row below then takes B and leaves the
    // toggle at true.
    controller.set_rowBkgColorA(false);

    // map style: the default kinds have no widget there, so a map row is a switch row
    project.scene.isGuiMapStyle = true;
    kplIGui3dBaseController* mapRow = Create(project.Add<SceneGraph::Switch>(nullptr, "lamp", 2, 2));
    ASSERT_NE(nullptr, mapRow);
    EXPECT_EQ(b, MeshColor(mapRow));
    EXPECT_TRUE(controller.rowBkgColorA());
}

TEST_F(SceneComponentsTest, GroupIsAPlainRowInListStyleAndNoneInMapStyle) {
    auto* group = project.Add(nullptr, "Living room", 2);
    auto* row = dynamic_cast<kplIGui3dTavRowProController*>(Create(group));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("Living room", row->item()->name());
    EXPECT_EQ("Living room", row->text()->text());
    // The group has no children, so the row shows no arrow to a sub-menu.
    EXPECT_FALSE(row->isMapStyle());
    EXPECT_FALSE(row->isArrowSubMenuVisible());
    // The same node is used again: only the scene's style decides that there is no widget now.
    project.scene.isGuiMapStyle = true;
    EXPECT_EQ(nullptr, Create(group));
    // a kind still on the default branch is a plain row as well
    project.scene.isGuiMapStyle = false;
    EXPECT_NE(nullptr,
              dynamic_cast<kplIGui3dTavRowProController*>(Create(project.Add<SceneGraph::Seat>(nullptr, "s", 2))));
}

TEST_F(SceneComponentsTest, NodeWithAChildShowsTheArrowAndItsTapRequestsTheNode) {
    auto* group = project.Add(nullptr, "Kitchen", 2);
    // One child is enough to make the row lead to a page of its own.
    project.Add(group, "child", 3);
    std::vector<std::tuple<SceneGraph::Base*, bool, bool, bool, int, int>> requests;
    controller.onClickedCallback() += [&](SceneGraph::Base* n, bool user, bool goTo, bool password, int x, int y) {
        requests.emplace_back(n, user, goTo, password, x, y);
    };
    auto* row = dynamic_cast<kplIGui3dTavRowProController*>(Create(group));
    ASSERT_NE(nullptr, row);
    EXPECT_TRUE(row->isArrowSubMenuVisible());
    row->onClickedCallback()(row);
    ASSERT_EQ(1u, requests.size());
    // In the order of the callback: the node, user request true, go-to false, password check true,
    // and -1, -1 for no position. Exactly one request may come from one tap.
    EXPECT_EQ(std::make_tuple(static_cast<SceneGraph::Base*>(group), true, false, true, -1, -1), requests[0]);
}

TEST_F(SceneComponentsTest, NavigationIconsAreNumberedAndTheirTapsRequestTheNode) {
    // The numbers are compared with the counter's value at the start and not with fixed ones; what
    // matters is that they follow each other without a gap.
    const int n = controller.iconIDMainList();
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        auto* bar = project.Add<SceneGraph::MainBar>(nullptr, "bar" + std::to_string(i), 0);
        // Only the first bar gets a child, so only its icon may be selectable. The other two still
        // get their icon, label and number.
        if (i == 0) project.Add<SceneGraph::TabBar>(bar, "tab", 1);
        auto* icon = dynamic_cast<kplIGui3dTavIconProController*>(Create(bar));
        ASSERT_NE(nullptr, icon);
        ids.push_back(icon->iconID());
        EXPECT_EQ(i == 0, icon->isSelectable()) << "a main bar without children is not selectable in list style";
        EXPECT_EQ("bar" + std::to_string(i), icon->text()->text());
    }
    EXPECT_EQ((std::vector<int>{n, n + 1, n + 2}), ids);

    auto* tab =
        dynamic_cast<kplIGui3dTavIconProController*>(Create(project.Add<SceneGraph::TabBar>(nullptr, "tab", 1)));
    ASSERT_NE(nullptr, tab);
    // A tab icon created without a tab list has no number (-1), and the counter for tabs does not
    // move.
    EXPECT_EQ(-1, tab->iconID());
    EXPECT_EQ(0, controller.iconIDTabList());

    int requests = 0;
    controller.onClickedCallback() += [&](SceneGraph::Base*, bool, bool, bool, int, int) { ++requests; };
    // The tab has no children, yet its tap still asks for the node once.
    Tap(tab);
    EXPECT_EQ(1, requests);
}

TEST_F(SceneComponentsTest, FailedKindGivesAStripedErrorRowAndLeavesNothingBehind) {
    tavtest::LogCapture log;
    auto* node = project.Add<SceneGraph::Switch>(nullptr, "broken", 2, 1);
    // Other parts of the program may listen to the edit mode too, so the count is compared with
    // the one from before the failure and not with zero.
    const std::size_t editHandlers = vnUtility::onChangeEditMode().Count();
    const std::size_t before = world->objects().size();
    kplIGui3dBaseController* error = Create(node);
    ASSERT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(error));
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [Switch]: "));
    // The failure happens while the row and its controller are being put together. Neither the
    // controller nor a handler on the node or on the edit mode may survive it, since a later value
    // change would then call into something destroyed.
    EXPECT_TRUE(controller.mvcListRowList().empty());
    EXPECT_EQ(0u, node->onValueChangeCallback().Count());
    EXPECT_EQ(0u, node->onGuiBehaviourChangeCallback().Count());
    EXPECT_EQ(editHandlers, vnUtility::onChangeEditMode().Count());
    (void)before;

    // without an error row: none, and the failure is logged
    vnFactory::InstallCreateErrorRow({});
    log.Clear();
    EXPECT_EQ(nullptr, Create(node));
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [Switch]: "));
}

TEST_F(SceneComponentsTest, ShutterRowsTakeTheirIconsAndStateFromTheNode) {
    // no icons: three empty records
    auto* bare = project.Add<SceneGraph::Shutter>(nullptr, "blind", 2, 0);
    auto* row = dynamic_cast<kplIGui3dTavRowShutterProController*>(Create(bare));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(nullptr, row->arrowLeftIcon().Icon());
    EXPECT_EQ(nullptr, row->handIcon().Icon());
    EXPECT_EQ(nullptr, row->arrowRightIcon().Icon());
    EXPECT_EQ("blind", row->text()->text());
    ASSERT_EQ(1u, controller.mvcListRowList().size());
    // The controller is tied to the node by the reference, not by the label.
    EXPECT_EQ(bare->reference, controller.mvcListRowList()[0]->referenceID());

    // the node's command picks the button drawn selected; no command yet is the hand
    struct Case {
        int value;
        int selected; // 0 left arrow, 1 hand, 2 right arrow
    };
    // The colour is read from the scene icons' selection colour, the same source for all cases,
    // and marks the button drawn as selected.
    const engine::Color chosen(vnSceneIcons::TavSelectionColor());
    // Value 3 selects the right arrow, 1 the left arrow and 2 the hand. Value 0 stands for no
    // command yet and selects the hand as well.
    for (const Case& c : {Case{3, 2}, Case{1, 0}, Case{2, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.value);
        auto* node = project.Add<SceneGraph::Shutter>(nullptr, "blind", 2, 3);
        node->withoutCache = true;
        node->SetValue(static_cast<SceneGraph::EShutterValue>(c.value));
        auto* shutter = dynamic_cast<kplGui3dTavRowShutterProController*>(Create(node));
        ASSERT_NE(nullptr, shutter);
        kplIGui3dButtonProController* buttons[] = {shutter->arrowLeft(), shutter->hand(), shutter->arrowRight()};
        // All three buttons are compared, so a second button drawn as selected fails too. For
        // value 3, button 2 must have the colour while buttons 0 and 1 must not.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(i == c.selected, buttons[i]->item()->mesh()->color() == chosen) << "button " << i;
    }
}

TEST_F(SceneComponentsTest, SliderRowsTakeTheRowListsWidthAndADimmerWithoutItsPartsIsAPlainRow) {
    auto* bar = project.Add<SceneGraph::MainBar>(nullptr, "bar", 0);
    auto* group = project.Add(bar, "g", 1);
    project.Add(group, "row", 2);
    // The row list exists only once a page with rows has been shown, so the scene is loaded first
    // and then the group with its one row.
    controller.PopulateList(&project.scene, &resources, false, false, -1, -1);
    controller.PopulateList(group, &resources, false, false, -1, -1);
    ASSERT_NE(nullptr, controller.RowList());
    kplIGui3dItem* list = controller.RowList()->item();
    // Only the width is changed; the slider created next has to take exactly this value.
    list->set_size({4.5f, list->size().y, list->size().z});
    // The page shown above may have added controllers of its own, so the later checks count from
    // here.
    const std::size_t controllers = controller.mvcListRowList().size();

    auto* node = project.Add<SceneGraph::Slider>(nullptr, "level", 2);
    auto* slider = dynamic_cast<kplIGui3dTavRowSliderProController*>(Create(node));
    ASSERT_NE(nullptr, slider);
    EXPECT_FLOAT_EQ(4.5f, slider->item()->size().x);
    EXPECT_EQ("level", slider->text()->text());
    ASSERT_EQ(controllers + 1, controller.mvcListRowList().size());
    EXPECT_EQ(node->reference, controller.mvcListRowList().back()->referenceID());
    // the slider controller needs an icon: without one the row becomes an error row
    tavtest::LogCapture log;
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(
                           Create(project.Add<SceneGraph::Slider>(nullptr, "bare", 2, 0))));
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [Slider]: "));
    EXPECT_EQ(controllers + 1, controller.mvcListRowList().size());

    // Neither power nor intensity is set on this node. Instead of failing, creation falls back to
    // the plain row; a dimmer with both parts gets its own row in the test of the display kinds.
    auto* dimmer = project.Add<SceneGraph::Dimmer>(nullptr, "dimmer", 2);
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavRowProController*>(Create(dimmer)));
}

TEST_F(SceneComponentsTest, MainBarFailureGivesNoneAndWritesOnlyTheEngineLog) {
    tavtest::LogCapture log;
    // A bar with no icon has no picture to build its tile from.
    auto* bar = project.Add<SceneGraph::MainBar>(nullptr, "no icon", 0, 0);
    EXPECT_EQ(nullptr, Create(bar));
    EXPECT_EQ(0u, log.Count("exception on CreateGfxComponent"));
    // The two searches do not overlap: a failing kind logs its name in brackets between
    // "CreateGfxComponent" and the colon, so its line does not contain this text. A failing main
    // bar gives no error row either, only null.
    EXPECT_EQ(1u, log.Count("CreateGfxComponent: "));
}

TEST_F(SceneComponentsTest, ActuatorKindsGetTheirRowsIconsAndControllers) {
    tavtest::LogCapture log;
    // A pulse reads icon 1 for its selected look: with one icon it is an error row, striped.
    const bool stripe = controller.rowBkgColorA();
    kplIGui3dBaseController* error = Create(project.Add<SceneGraph::Pulse>(nullptr, "bell", 2, 1));
    ASSERT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(error));
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [Pulse]: "));
    EXPECT_NE(stripe, controller.rowBkgColorA()) << "the toggle advanced once";
    EXPECT_TRUE(controller.mvcListRowList().empty());

    auto* pulse =
        dynamic_cast<kplIGui3dTavRowPulseProController*>(Create(project.Add<SceneGraph::Pulse>(nullptr, "bell", 2, 2)));
    ASSERT_NE(nullptr, pulse);
    EXPECT_TRUE(pulse->GetIcon().has_value());

    // A seeker's two records are each doubled from one icon: previous from 0, next from 1.
    auto* seekerNode = project.Add<SceneGraph::Seeker>(nullptr, "scenes", 2, 2);
    // Icon 1 is made 0.5 wide while icon 0 keeps its 0.25. The normal and the selected look of
    // each button must show the same width, which proves that both come from one icon and that the
    // two icons are not mixed up.
    seekerNode->icons[1].textureTransform.size[0] = 0.5f;
    auto* seeker = dynamic_cast<kplIGui3dTavRowSeekerProController*>(Create(seekerNode));
    ASSERT_NE(nullptr, seeker);
    ASSERT_TRUE(seeker->prevIcon() && seeker->nextIcon());
    EXPECT_NEAR(0.25f, seeker->prevIcon()->IconTextureSize().x, 1e-6f);
    EXPECT_NEAR(0.25f, seeker->prevIcon()->IconSelectedTextureSize().x, 1e-6f);
    EXPECT_NEAR(0.5f, seeker->nextIcon()->IconTextureSize().x, 1e-6f);
    EXPECT_NEAR(0.5f, seeker->nextIcon()->IconSelectedTextureSize().x, 1e-6f);

    // A lock's label is the one its controller sets: the node's name.
    auto* lock = dynamic_cast<kplIGui3dTavRowLockProController*>(
        Create(project.Add<SceneGraph::Lock>(nullptr, "Front door", 2, 2)));
    ASSERT_NE(nullptr, lock);
    EXPECT_EQ("Front door", lock->text()->text());

    // A choice list is a drop-down row in both styles.
    auto* comboNode = project.Add<SceneGraph::Combo>(nullptr, "Fan", 2, 2);
    // The two lists run in parallel: each text has its flag at the same index. Both choices are
    // enabled, so the row offers two items.
    comboNode->descriptions = {"Low", "High"};
    comboNode->descriptionsEnabled = {true, true};
    auto* combo = dynamic_cast<kplIGui3dTavRowDropDownProController*>(Create(comboNode));
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ(2, combo->countItems());
    project.scene.isGuiMapStyle = true;
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavRowDropDownProController*>(Create(comboNode)));

    // Pulse, seeker, lock and the choice list created twice make five. The first pulse failed and
    // left no controller.
    EXPECT_EQ(5u, controller.mvcListRowList().size());
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent"));
}

} // namespace

TEST_F(SceneComponentsTest, ChronothermostatsAndClimateUnitsGetTheirRowsAndACleanClosesTheirPopUps) {
    tavtest::LogCapture log;
    auto* timed = project.Add<SceneGraph::TimedThermostat>(nullptr, "Programme", 2, 5);
    // The offset marks icon 1. Finding 0.25 in the selected look shows that the row pairs icon 0
    // for the normal look with icon 1 for the selected one.
    timed->icons[1].textureTransform.offset[0] = 0.25f;
    auto* chrono = dynamic_cast<kplIGui3dTavRowChronothermostatProController*>(Create(timed));
    ASSERT_NE(nullptr, chrono);
    EXPECT_EQ("Programme", chrono->text()->text());
    EXPECT_NEAR(0.25f, chrono->GetIcon().IconSelectedTextureOffset().x, 1e-6f) << "the pair of icons 0 and 1";
    ASSERT_EQ(1u, controller.mvcListRowList().size());
    auto* chronoController = dynamic_cast<chronothermostatMVController*>(controller.mvcListRowList()[0].get());
    ASSERT_NE(nullptr, chronoController);
    // The switch icon is optional in the controller; with the five icons given here it must be
    // filled.
    ASSERT_TRUE(chronoController->iconSwitch().has_value());

    // One icon is enough for a climate unit, whereas the chronothermostat below fails with one.
    auto* unit = project.Add<SceneGraph::Clima>(nullptr, "Air", 2, 1);
    auto* clima = dynamic_cast<kplIGui3dTavRowClimaProController*>(Create(unit));
    ASSERT_NE(nullptr, clima);
    ASSERT_EQ(2u, controller.mvcListRowList().size());
    auto* climaController = dynamic_cast<climaMVController*>(controller.mvcListRowList()[1].get());
    ASSERT_NE(nullptr, climaController);

    // Without the icons a pair needs, the chronothermostat is an error row.
    auto* bare = project.Add<SceneGraph::TimedThermostat>(nullptr, "Bare", 2, 1);
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(Create(bare)));
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [TimedThermostat]: "));

    // Both pop-ups open; the page's clean removes them with their controllers.
    chrono->onChronothermostatPopUpClick()(chrono);
    clima->onClimaPopUpClick()(clima);
    Frames(1);
    ASSERT_NE(nullptr, chronoController->popUp());
    ASSERT_NE(nullptr, climaController->popUp());
    // Counts the pop-ups in the whole world, not only those known to the controllers. Objects
    // already marked for destruction are left out, since they stay in the list until it is carried
    // out.
    const auto popUps = [] {
        int n = 0;
        for (const engine::SceneObject* o : engine::World::current().objects())
            if (o && !o->isDestroyRequested() && o->GetComponent<kplGui3dTavPopUpPro>()) ++n;
        return n;
    };
    EXPECT_EQ(2, popUps());
    // After this call the controller pointers taken above must not be used any more; the remaining
    // checks look only at the world and the log. The two frames give pending destructions time to
    // happen.
    controller.Clean();
    Frames(2);
    EXPECT_EQ(0, popUps());
    // The search text is only "exception", so a failure of any other origin during the clean would
    // be counted too.
    EXPECT_EQ(1u, log.Count("exception")) << "only the bare chronothermostat's";
}

TEST_F(SceneComponentsTest, DisplayKindsGetTheirRowsAndPicturesTheirControllers) {
    tavtest::LogCapture log;
    auto* text = project.Add<SceneGraph::InfoText>(nullptr, "door", 2);
    text->text0 = "Closed";
    auto* textRow = dynamic_cast<kplIGui3dTavRowInfoColorTextProController*>(Create(text));
    ASSERT_NE(nullptr, textRow);
    EXPECT_EQ("door", textRow->text()->text());
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavRowInfoColorProController*>(
                           Create(project.Add<SceneGraph::InfoColor>(nullptr, "alarm", 2, 2))));
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavRowBarGraphProController*>(
                           Create(project.Add<SceneGraph::BarGraph>(nullptr, "level", 2))));
    auto* power = project.Add<SceneGraph::Switch>(nullptr, "power", 2, 2);
    auto* intensity = project.Add<SceneGraph::Slider>(nullptr, "intensity", 2);
    auto* dimmer = project.Add<SceneGraph::Dimmer>(nullptr, "lamp", 2);
    // With both parts set, the node gets the dimmer widget and not the plain row it falls back to
    // without them.
    dimmer->power = power;
    dimmer->intensity = intensity;
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavRowWidgetDimmerProController*>(Create(dimmer)));
    // Text, colour, graph and dimmer make four. The switch and the slider serve only as parts of
    // the dimmer; no widget was created for them, so they add no controller.
    EXPECT_EQ(4u, controller.mvcListRowList().size());
    EXPECT_EQ(text->reference, controller.mvcListRowList().front()->referenceID());
    EXPECT_EQ(dimmer->reference, controller.mvcListRowList().back()->referenceID());

    // images and custom widgets take their controllers once start-up installed them
    vnMainSceneSteps::InstallKindParts();
    auto* image = project.Add<SceneGraph::Image>(nullptr, "logo", 2);
    auto* picture = dynamic_cast<kplIGui3dTavImageProController*>(Create(image));
    ASSERT_NE(nullptr, picture);
    EXPECT_EQ("logo", picture->item()->name());
    auto* custom = dynamic_cast<kplIGui3dTavImageProController*>(
        Create(project.Add<SceneGraph::CustomWidget>(nullptr, "widget", 2)));
    ASSERT_NE(nullptr, custom);
    EXPECT_TRUE(custom->isSwitch()) << "the custom widget's controller set it up";
    // The four from before plus the image and the custom widget, each with its own controller
    // although both use the same widget class.
    EXPECT_EQ(6u, controller.mvcListRowList().size());
    EXPECT_EQ(0u, log.Count("exception on CreateGfxComponent"));
    // Empty parts undo the installation for each kind. As the parts are shared by all controllers,
    // leaving them in would change what other tests get, such as the one that expects a plain row
    // for a seat.
    for (auto kind : {SceneGraph::EType::Image, SceneGraph::EType::CustomWidget, SceneGraph::EType::IPCamera,
                      SceneGraph::EType::IPCameraImage, SceneGraph::EType::Seat, SceneGraph::EType::Chart,
                      SceneGraph::EType::MapTemplate})
        vnSceneController::InstallKindParts(kind, {});
}

// Cameras get their tile once start-up installed their parts; web, browser and dynamic
// web pages get their own rows and controllers instead of the plain row.
TEST_F(SceneComponentsTest, CamerasAndWebPagesGetTheirOwnWidgetsAndControllers) {
    tavtest::LogCapture log;
    // Must come before the first camera is created, since the parts are looked up at creation.
    vnMainSceneSteps::InstallKindParts();
    // Replaces whatever icons the node has with a single default one, so the camera and web kinds
    // have the icon they need. It returns the base pointer, which is all that creation takes.
    auto withIcon = [](SceneGraph::Base* node) {
        node->icons = {SceneGraph::Icon{}};
        return node;
    };
    auto* camera = withIcon(project.Add<SceneGraph::IPCamera>(nullptr, "Gate", 2));
    auto* snapshot = withIcon(project.Add<SceneGraph::IPCameraImage>(nullptr, "Yard", 2));
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavIPCameraProController*>(Create(camera)));
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavIPCameraProController*>(Create(snapshot)));
    // The positions 0 to 4 follow the order of the creations, so a creation added in between
    // shifts every index below.
    EXPECT_NE(nullptr, dynamic_cast<ipCameraMVController*>(controller.mvcListRowList().at(0).get()));
    EXPECT_NE(nullptr, dynamic_cast<ipCameraImageMVController*>(controller.mvcListRowList().at(1).get()));

    auto* web = withIcon(project.Add<SceneGraph::Web>(nullptr, "Weather", 2));
    auto* browser = withIcon(project.Add<SceneGraph::Browser>(nullptr, "Manual", 2));
    auto* page = project.Add<SceneGraph::DynamicWebPage>(nullptr, "Status", 2);
    // held for the whole program: what was given this address may still try it after the test
    static const tavtest::RefusedAddress refusing;
    // The address refuses connections, so the page's availability check gets its answer without a
    // server. That check runs on a worker thread, which TearDown waits for.
    page->set_urls({"http://" + refusing.text() + "/status"});
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavRowBrowserProController*>(Create(web)));
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavRowBrowserProController*>(Create(browser)));
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavRowProController*>(Create(page)));
    ASSERT_EQ(5u, controller.mvcListRowList().size());
    EXPECT_NE(nullptr, dynamic_cast<webMVController*>(controller.mvcListRowList().at(2).get()));
    EXPECT_NE(nullptr, dynamic_cast<browserMVController*>(controller.mvcListRowList().at(3).get()));
    EXPECT_NE(nullptr, dynamic_cast<dynamicWebPageMVController*>(controller.mvcListRowList().at(4).get()));
    EXPECT_EQ(0u, log.Count("exception on CreateGfxComponent"));

    // a camera without icons fails as a kind does: an error row, no controller
    auto* bare = project.Add<SceneGraph::IPCamera>(nullptr, "Bare", 2);
    // The node was added without an icon count, so its icons are removed by hand to be sure that
    // none is left.
    bare->icons.clear();
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(Create(bare)));
    EXPECT_EQ(5u, controller.mvcListRowList().size());
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [IPCamera]"));
    // The widgets' controllers are dropped before the parts that made them are taken out.
    controller.Clean();
    for (auto kind : {SceneGraph::EType::Image, SceneGraph::EType::CustomWidget, SceneGraph::EType::IPCamera,
                      SceneGraph::EType::IPCameraImage, SceneGraph::EType::Seat, SceneGraph::EType::Chart,
                      SceneGraph::EType::MapTemplate})
        vnSceneController::InstallKindParts(kind, {});
}

// Text entries, dynamic lists and seats get their own rows and controllers instead of the
// plain row, a text entry and a seat without icons an error row.
TEST_F(SceneComponentsTest, TextEntriesDynamicListsAndSeatsGetTheirRowsAndControllers) {
    tavtest::LogCapture log;
    tavtest::RecordingTavClientController tav;
    // The client is a local variable and the controller keeps a pointer to it. It has to be
    // detached before the test returns, because TearDown cleans the controller once more after the
    // client is gone.
    controller.set_TavController(&tav);
    vnMainSceneSteps::InstallKindParts();
    auto* entry = project.Add<SceneGraph::TextEntry>(nullptr, "Greeting", 2);
    // Text entries and seats need one icon; the dynamic list gets its row without any being set
    // here.
    entry->icons = {SceneGraph::Icon{}};
    auto* list = project.Add<SceneGraph::Dynamic>(nullptr, "Presets", 2);
    auto* seat = project.Add<SceneGraph::Seat>(nullptr, "Seat", 2);
    seat->icons = {SceneGraph::Icon{}};
    auto* entryRow = dynamic_cast<kplIGui3dTavInputTextProController*>(Create(entry));
    auto* listRow = dynamic_cast<kplIGui3dTavDynamicProController*>(Create(list));
    auto* seatRow = dynamic_cast<kplIGui3dTavSeatProController*>(Create(seat));
    ASSERT_NE(nullptr, entryRow);
    ASSERT_NE(nullptr, listRow);
    ASSERT_NE(nullptr, seatRow);
    EXPECT_EQ("Greeting", entryRow->text()->text());
    EXPECT_EQ("Presets", listRow->text()->text());
    EXPECT_EQ("Seat", seatRow->text()->text());
    ASSERT_EQ(3u, controller.mvcListRowList().size());
    EXPECT_NE(nullptr, dynamic_cast<inputMVController*>(controller.mvcListRowList().at(0).get()));
    EXPECT_NE(nullptr, dynamic_cast<dynamicMVController*>(controller.mvcListRowList().at(1).get()));
    EXPECT_NE(nullptr, dynamic_cast<seatMVController*>(controller.mvcListRowList().at(2).get()));
    EXPECT_EQ(0u, log.Count("exception on CreateGfxComponent"));

    // An icon count of zero makes both kinds fail, and neither may add to the three controllers
    // already there.
    auto* bareEntry = project.Add<SceneGraph::TextEntry>(nullptr, "Bare entry", 2, 0);
    auto* bareSeat = project.Add<SceneGraph::Seat>(nullptr, "Bare seat", 2, 0);
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(Create(bareEntry)));
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(Create(bareSeat)));
    EXPECT_EQ(3u, controller.mvcListRowList().size());
    // The log names the kind, not the node's class: a TextEntry appears as Input.
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [Input]"));
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [Seat]"));
    // Cleaned before the seat's parts are removed and before the client is detached, so the
    // controllers end while both are still in place.
    controller.Clean();
    for (auto kind : {SceneGraph::EType::Image, SceneGraph::EType::CustomWidget, SceneGraph::EType::IPCamera,
                      SceneGraph::EType::IPCameraImage, SceneGraph::EType::Seat, SceneGraph::EType::Chart,
                      SceneGraph::EType::MapTemplate})
        vnSceneController::InstallKindParts(kind, {});
    controller.set_TavController(nullptr);
}

// The week-timer calendar's and the PIN pad's rows with their controllers; cleaning the
// page with the calendar and the pad open removes both (the calendar's row is destroyed
// by its controller and by the page, which is harmless) and writes nothing.
TEST_F(SceneComponentsTest, FeatureLaunchersGetTheirRowsAndACleanWithTheirScreensOpenRemovesThem) {
    tavtest::LogCapture log;
    tavtest::RecordingTavClientController tav;
    controller.set_TavController(&tav);
    auto* calendarNode = project.Add<SceneGraph::WeekTimerCalendar>(nullptr, "calendar", 2);
    // One timer gives the calendar something to hold, so an unwanted change during the clean would
    // show in the node's value.
    calendarNode->timersCalendar().AddTimer(7, "Work");
    auto* calendarRow = dynamic_cast<kplIGui3dTavRowWeekTimerCalendarProController*>(Create(calendarNode));
    ASSERT_NE(nullptr, calendarRow);
    EXPECT_EQ("calendar", calendarRow->text()->text());
    auto* pinRow =
        dynamic_cast<kplIGui3dTavRowPinPadProController*>(Create(project.Add<SceneGraph::PinPad>(nullptr, "alarm", 2)));
    ASSERT_NE(nullptr, pinRow);
    ASSERT_EQ(2u, controller.mvcListRowList().size());
    auto* calendarController = dynamic_cast<weekTimerCalendarMVController*>(controller.mvcListRowList().front().get());
    auto* pinController = dynamic_cast<pinPadMVController*>(controller.mvcListRowList().back().get());
    ASSERT_NE(nullptr, calendarController);
    ASSERT_NE(nullptr, pinController);
    EXPECT_EQ(0u, log.Count("exception on CreateGfxComponent"));

    // Both screens are opened through the rows' callbacks and stay open, so that the clean meets
    // controllers with live pop-ups.
    calendarRow->onYearTimerCalendarPopUpClick()(calendarRow);
    pinRow->onPopUpClick()(pinRow);
    ASSERT_NE(nullptr, calendarController->yearTimerCalendar());
    ASSERT_NE(nullptr, pinController->popUp());
    using Object = engine::Handle<engine::SceneObject>;
    const Object calendar(calendarController->yearTimerCalendar()->item()->gameObject());
    const Object popUp(pinController->popUp()->item()->gameObject());
    const Object row(calendarRow->item()->gameObject());
    // Taken after the calendar was opened and before the clean, so the comparison covers only what
    // the clean does. The node belongs to the project and can still be read afterwards.
    const std::string before = calendarNode->value();
    controller.Clean();
    Frames(2);
    EXPECT_FALSE(calendar);
    EXPECT_FALSE(popUp);
    EXPECT_FALSE(row);
    EXPECT_EQ(before, calendarNode->value());
    // Nothing may reach the client either: closing the calendar or the pad this way is not a
    // confirmation by the user.
    EXPECT_TRUE(tav.nodeValues.empty());
    controller.set_TavController(nullptr);
}

// Event lists and irrigation nodes get their own rows and controllers instead of the plain
// row. Cleaning the page with the event pop-up and the irrigation panel open closes the
// pop-up and leaves the panel's garden rows without the destroyed controller's handlers;
// the panel goes with its row, and nothing is written beyond the event request.
TEST_F(SceneComponentsTest, EventListsAndIrrigationGetTheirRowsAndACleanWithTheirScreensOpenDropsThem) {
    tavtest::LogCapture log;
    tavtest::RecordingTavClientController tav;
    controller.set_TavController(&tav);
    auto* events = project.Add<SceneGraph::EventList>(nullptr, "Alarm log", 2);
    auto* watering = project.Add<SceneGraph::Irrigation>(nullptr, "Watering", 2);
    kpl::Ruvo::Frame programs;
    programs.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    programs.SetAsString(GardenModel::ToJSON({GardenModel(0, 127, true, {})}));
    // The value is set before the row is created. It is a response that carries a list with one
    // garden, so the panel opened later has exactly one garden row.
    watering->SetValue(programs);
    auto* eventRow = dynamic_cast<kplGui3dTavEventListViewProController*>(Create(events));
    auto* wateringRow = dynamic_cast<kplGui3dTavIrrigationRowProController*>(Create(watering));
    ASSERT_NE(nullptr, eventRow);
    ASSERT_NE(nullptr, wateringRow);
    EXPECT_EQ("Alarm log", eventRow->text()->text());
    EXPECT_EQ("Watering", wateringRow->text()->text());
    ASSERT_EQ(2u, controller.mvcListRowList().size());
    auto* eventController = dynamic_cast<eventListViewMVController*>(controller.mvcListRowList().front().get());
    ASSERT_NE(nullptr, eventController);
    EXPECT_NE(nullptr, dynamic_cast<irrigationMVController*>(controller.mvcListRowList().back().get()));
    EXPECT_EQ(0u, log.Count("exception on CreateGfxComponent"));

    // Opening the event pop-up sends a request for the events. It is the one message counted at
    // the end.
    eventRow->onListViewPopUpClick()(eventRow);
    wateringRow->button()->onClickedCallback()(wateringRow->button());
    ASSERT_NE(nullptr, eventController->popUp());
    ASSERT_NE(nullptr, wateringRow->timingScheduler());
    ASSERT_EQ(1u, wateringRow->garderRows()->size());
    // The garden row hangs on the irrigation panel and the panel on the row. The clean leaves that
    // row standing, so this pointer can still be read after it.
    auto* garden = dynamic_cast<kplIGui3dRowGardenProController*>(wateringRow->garderRows()->front());
    ASSERT_NE(nullptr, garden);
    using Object = engine::Handle<engine::SceneObject>;
    // Handles for the two screens, because they go at different times: the pop-up with the clean,
    // the panel only with its row.
    const Object popUp(eventController->popUp()->item()->gameObject());
    const Object panel(wateringRow->timingScheduler()->item()->gameObject());
    controller.Clean();
    Frames(2);
    EXPECT_FALSE(popUp);
    // The garden row outlives the controller that filled these callbacks. A handler left behind
    // would call a destroyed controller at the next tap.
    EXPECT_TRUE(garden->onManualStateStateChange().Empty());
    EXPECT_TRUE(garden->onDeleteClicked().Empty());
    // No page list holds this row, so the test destroys it by hand and then checks that the panel
    // goes with it.
    wateringRow->item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_FALSE(panel);
    ASSERT_EQ(1u, tav.nodeValues.size());
    // Neither the irrigation panel nor the clean has sent anything; the only message is the event
    // list's request for an update.
    EXPECT_EQ(R"({"update":true})", tav.nodeValues[0].text);
    controller.set_TavController(nullptr);
}

// List views and forms get their launcher rows and container controllers instead of the
// plain row; a clean with the list's pop-up open closes it; a list view without icons is
// an error row and leaves no handler.
TEST_F(SceneComponentsTest, ListViewsAndFormsGetTheirLauncherRowsAndControllers) {
    tavtest::LogCapture log;
    tavtest::RecordingTavClientController tav;
    controller.set_TavController(&tav);
    auto* list = project.Add<SceneGraph::ListView>(nullptr, "Lights", 2, 1);
    auto* lamp = project.Add<SceneGraph::Switch>(nullptr, "Lamp", 2, 2);
    // The same lamp is part of the list and of the form. Both refer to it without a widget for it
    // being created in the page, so only two controllers are counted.
    list->AddComponent(lamp);
    auto* form = project.Add<SceneGraph::Form>(nullptr, "Routine", 2, 1);
    form->components = {lamp};
    auto* listRow = dynamic_cast<kplIGui3dTavRowListViewProController*>(Create(list));
    auto* formRow = dynamic_cast<kplIGui3dTavRowFormProController*>(Create(form));
    ASSERT_NE(nullptr, listRow);
    ASSERT_NE(nullptr, formRow);
    EXPECT_EQ("Lights", listRow->text()->text());
    EXPECT_EQ("Routine", formRow->text()->text());
    ASSERT_EQ(2u, controller.mvcListRowList().size());
    auto* listController = dynamic_cast<listViewMVController*>(controller.mvcListRowList().front().get());
    ASSERT_NE(nullptr, listController);
    EXPECT_NE(nullptr, dynamic_cast<formMVController*>(controller.mvcListRowList().back().get()));
    EXPECT_EQ(0u, log.Count("exception on CreateGfxComponent"));

    // Opened through the controller instead of the row's callback. The pop-up builds a row for the
    // lamp, which brings a second handler on its value.
    listController->Open();
    ASSERT_NE(nullptr, listController->popUp());
    EXPECT_EQ(2u, lamp->onValueChangeCallback().Count()); // the list's own and its row's
    controller.Clean();
    Frames(2);
    // The row's handler went with the pop-up. The one left is the list's own, which belongs to the
    // node and not to the page, so the clean does not touch it.
    EXPECT_EQ(1u, lamp->onValueChangeCallback().Count());

    auto* bare = project.Add<SceneGraph::ListView>(nullptr, "Bare", 2, 0);
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(Create(bare)));
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [ListView]: "));
    // The creation failed, so the node must not keep a handler for changes of its components; the
    // next change would reach a controller that no longer exists.
    EXPECT_EQ(0u, bare->onComponentsChangeCallback().Count());
    controller.set_TavController(nullptr);
}

// Date pickers and time intervals get their own rows and controllers instead of the plain
// row: in a list the row takes the list's width and the node's name; on a plan it keeps
// what its creator gave it and shows no sub-menu arrow, though a node with children still
// requests its page on a tap.
TEST_F(SceneComponentsTest, DatePickersAndTimeIntervalsGetTheirRowsAndControllers) {
    tavtest::LogCapture log;
    tavtest::RecordingTavClientController tav;
    controller.set_TavController(&tav);
    auto* date = project.Add<SceneGraph::DatePicker>(nullptr, "Holiday until", 2);
    auto* interval = project.Add<SceneGraph::TimeInterval>(nullptr, "Boost", 2);
    auto* dateRow = dynamic_cast<kplIGui3dTavRowDatePickerProController*>(Create(date));
    auto* intervalRow = dynamic_cast<kplIGui3dTavRowTimeIntervalProController*>(Create(interval));
    ASSERT_NE(nullptr, dateRow);
    ASSERT_NE(nullptr, intervalRow);
    EXPECT_EQ("Holiday until", dateRow->text()->text());
    EXPECT_EQ("Boost", intervalRow->text()->text());
    // The picker shows the node's value right after creation, without waiting for a change.
    EXPECT_EQ(date->value(), dateRow->Value());
    ASSERT_EQ(2u, controller.mvcListRowList().size());
    EXPECT_NE(nullptr, dynamic_cast<datePickerMVController*>(controller.mvcListRowList().front().get()));
    EXPECT_NE(nullptr, dynamic_cast<timeIntervalMVController*>(controller.mvcListRowList().back().get()));

    std::vector<SceneGraph::Base*> requests;
    controller.onClickedCallback() += [&](SceneGraph::Base* n, bool, bool, bool, int, int) { requests.push_back(n); };
    // Switched only after the two list rows were made. The style is read at creation, so just the
    // node below is built for the plan.
    project.scene.isGuiMapStyle = true;
    auto* planned = project.Add<SceneGraph::DatePicker>(nullptr, "Arrival", 2);
    project.Add(planned, "child", 3);
    auto* plannedRow = dynamic_cast<kplIGui3dTavRowDatePickerProController*>(Create(planned));
    ASSERT_NE(nullptr, plannedRow);
    // Read before the tap and compared again after it: on a plan the row's text is left as its
    // creator set it and is not replaced by the node's name.
    const std::string creatorsText = plannedRow->text()->text();
    // The picker wraps an inner plain row, and the style, the arrow and the tap handler sit on
    // that inner row.
    kplGui3dTavRowProController* base = plannedRow->baseItemRow();
    EXPECT_TRUE(base->isMapStyle());
    // In list style a child would bring the arrow. On a plan it stays hidden, but the tap still
    // has to ask for the node, exactly once.
    EXPECT_FALSE(base->isArrowSubMenuVisible());
    base->onClickedCallback()(base);
    EXPECT_EQ(std::vector<SceneGraph::Base*>{planned}, requests);
    EXPECT_EQ(creatorsText, plannedRow->text()->text());
    EXPECT_EQ(0u, log.Count("exception on CreateGfxComponent"));
    controller.Clean();
    controller.set_TavController(nullptr);
}

namespace {

// A remote-control node gets the launcher row with its label, its sub-menu arrow when it
// has children, and one remote-control controller among the row controllers; a tap opens
// the panel, and a clean closes it and releases the button nodes.
TEST_F(SceneComponentsTest, RemoteControlsGetTheLauncherRowAndTheirController) {
    tavtest::LogCapture log;
    tavtest::RecordingTavClientController tav;
    controller.set_TavController(&tav);
    auto* remote = project.Add<SceneGraph::RemoteControl>(nullptr, "TV remote", 2);
    auto* device = project.Add<SceneGraph::MultimediaDevice>(remote, "TV", 3);
    // The device is linked twice: as a child in the tree, which gives the row its arrow, and in
    // the remote's own list of devices.
    remote->multimediaDevice.push_back(device);
    device->navigator = project.Add<SceneGraph::NavigationPad>(device, "arrows", 4);
    device->navigator->Ok = project.Add<SceneGraph::Scenario>(device->navigator, "ok", 5);
    // The button node may have handlers already, so opening and cleaning are measured against this
    // count.
    const std::size_t before = device->navigator->Ok->onValueChangeCallback().Count();
    auto* row = dynamic_cast<kplIGui3dTavRowRemoteControlProController*>(Create(remote));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("TV remote", row->text()->text());
    EXPECT_TRUE(row->isArrowSubMenuVisible());
    ASSERT_EQ(1u, controller.mvcListRowList().size());
    auto* remoteController = dynamic_cast<remoteControlMVController*>(controller.mvcListRowList().back().get());
    ASSERT_NE(nullptr, remoteController);
    EXPECT_EQ(row, remoteController->RemoteGfx());
    EXPECT_EQ(0u, log.Count("exception on CreateGfxComponent"));

    row->onRemoteControlPopUpClick()(row);
    ASSERT_NE(nullptr, remoteController->PopUpGfx());
    // Opening the panel connects the button to its node with exactly one handler. Before the tap
    // the launcher row alone had connected nothing there.
    EXPECT_EQ(before + 1, device->navigator->Ok->onValueChangeCallback().Count());
    // Taken while the panel is open, since after the clean the controller can no longer be asked
    // for it.
    const engine::Handle<engine::SceneObject> popUp(remoteController->PopUpGfx()->item()->gameObject());
    controller.Clean();
    Frames(2);
    EXPECT_FALSE(popUp);
    // Back to the first count: the handler added by opening the panel is gone, so a later change
    // of the node does not reach the closed panel.
    EXPECT_EQ(before, device->navigator->Ok->onValueChangeCallback().Count());
    controller.set_TavController(nullptr);
}

} // namespace
