// vnSceneController::CreateGfxComponent for the label, go-to and choice-list kinds and the
// kinds still made by the default branch, and the go-to icon's tap as a table of node
// positions on a map-style page.
#include "tests/app/scene/SceneTestSupport.h"
#include "tests/widgets/containers/ContainersTestSupport.h"

#include "app/scene/vnSceneController.h"
#include "controllers/actuators/IBaseMVController.h"
#include "controllers/features/goToMVController.h"
#include "core/kplException.h"
#include "services/vnUtility.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/containers/kplGui3dTavMapNavigatorProController.h"
#include "widgets/containers/kplIGui3dTavLabelProController.h"
#include "widgets/containers/kplIGui3dTavMapTemplateProController.h"
#include "widgets/containers/kplIGui3dTavRowListProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowChartProController.h"
#include "widgets/rows/kplIGui3dTavRowMapTemplateProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace widgets_test;
using namespace scene_test;
using kpl::Ruvo::SceneGraph;

namespace {

// Shared base of the tests below: `project` holds the scene tree, `controller` turns its nodes
// into widgets, and every click the controller reports lands in `requests`. LaterKindsTest and
// GoToTapTest build on it, so their own SetUp and TearDown must call these.
class SceneExtrasTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        vnFactoryCreators::Install();
        vnScreen::SetAppWidth(6, false);
        // Records the six click arguments in callback order: node, user, goTo, password, x, y. The
        // expected tuples in the tests use the same order, so a launcher row's click reads {node,
        // true, false, true, -1, -1} and a go-to icon's differs only in a true third flag.
        controller.onClickedCallback() += [this](SceneGraph::Base* n, bool user, bool goTo, bool password, int x,
                                                 int y) { requests.emplace_back(n, user, goTo, password, x, y); };
    }
    // Undoes SetUp backwards. The controller drops its widgets and node handlers while the
    // creators and the widget world still exist; the base's TearDown has to come last.
    void TearDown() override {
        controller.Clean();
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
    }
    // Hands over the fixture's own `resources`, which need not be the manager that PopulateList
    // was given. The image test depends on the difference to tell which of the two a kind's
    // controller receives.
    kplIGui3dBaseController* Create(SceneGraph::Base* node) { return controller.CreateGfxComponent(node, &resources); }
    // Reads a colour from the current skin through a pointer to its getter, so expected row
    // colours follow the skin instead of being written out as numbers.
    static engine::Color Skin(engine::Color (kplIGui3dSkinPro::*c)() const) {
        return (kpl::Stage::Gui::System::skin()->*c)();
    }

    // Members are destroyed in reverse order, so the controller goes before the resources and the
    // nodes it was given pointers to. Keep `project` and `resources` declared above it.
    Project project;
    kpl::Stage::ResourcesManager resources;
    vnSceneController controller;
    std::vector<std::tuple<SceneGraph::Base*, bool, bool, bool, int, int>> requests;
};

TEST_F(SceneExtrasTest, ALabelFollowsItsNodesVisibilityUntilThePageIsCleaned) {
    auto* node = project.Add<SceneGraph::Label>(nullptr, "Garden", 2, 0);
    // Hidden before the widget exists: the inactive label expected below, before any change is
    // raised, shows that creation itself applies the node's visibility.
    node->isHide = true;
    node->boldText = true;
    node->scaleFactor = 2;
    project.scene.canvas.h = 1536;
    int earlier = 0;
    // A handler registered ahead of Create. Creating the label replaces the node's callback list,
    // so this one is dropped and `earlier` stays 0 even after the change is raised.
    node->onGuiBehaviourChangeCallback() += [&](SceneGraph::Base*) { ++earlier; };

    auto* label = dynamic_cast<kplIGui3dTavLabelProController*>(Create(node));
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("Garden", label->item()->name());
    EXPECT_EQ("Garden", label->text()->text());
    EXPECT_EQ(2, label->textScaleFactor());
    EXPECT_EQ(1536, label->mapHSize());
    EXPECT_EQ(engine::FontStyle::Bold, label->text()->fontStyle());
    EXPECT_FALSE(label->item()->isActive());
    EXPECT_TRUE(controller.mvcListRowList().empty()) << "a label has no controller";

    node->isHide = false;
    // isHide is a plain field and setting it tells nobody, so the test raises the change itself;
    // the label's handler then reads the new value.
    node->onGuiBehaviourChangeCallback()(node);
    EXPECT_TRUE(label->item()->isActive());
    EXPECT_EQ(0, earlier) << "the label's handler replaced the node's earlier one";

    controller.Clean();
    // Clean must take the label's handler off the node, since the node outlives the page and a
    // later change would otherwise reach a removed widget. The earlier handler is not put back
    // either, hence zero.
    EXPECT_EQ(0u, node->onGuiBehaviourChangeCallback().Count());

    // a plain label is not bold
    node->boldText = false;
    // The same node is used for a second widget after Clean, so a node can go through several page
    // builds, and the font style is taken from its current boldText.
    auto* plain = dynamic_cast<kplIGui3dTavLabelProController*>(Create(node));
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(engine::FontStyle::Normal, plain->text()->fontStyle());
}

// A page without a canvas (list style) or a label without a scale sized the text by the
// fallback font size 1, many rows tall: such a label takes the rows' text size.
TEST_F(SceneExtrasTest, ALabelOnAPageWithoutACanvasHasTheRowsTextSize) {
    const float rows = kplGui3dSystem::fontSize();
    // a map label takes the size its project gives it, with no floor of its own (the widget
    // raises a label toward the legible em only where it would draw below it on screen)
    struct Case {
        int canvasHeight;
        float scale;
        float fontSize;
    };
    // With a canvas the expected size is rows / 2.5 * scale * 768 / height, a scale of 0 counting
    // as 1: {1536, 2} gives rows / 2.5 * 2 / 2, and {768, 8} gives 3.2 times the rows' size. With
    // height 0 both the 2.5 and the height drop out, so {0, 2} is simply 2 * rows.
    const Case cases[] = {
        {0, 0, rows},                   // the generated list page's labels
        {0, 2, 2 * rows},               // a scale still counts
        {768, 0, rows / 2.5f},          // a map label without a scale: the scale 1
        {1536, 2, 2 * rows / 2.5f / 2}, // a map's canvas as before
        {768, 8, 8 * rows / 2.5f},      // a large map label as the project sizes it
    };
    for (const Case& c : cases) {
        // The height has to be in place before Create, because the label's text is sized there;
        // changing it afterwards would leave this case testing the previous canvas.
        project.scene.canvas.h = c.canvasHeight;
        auto* node = project.Add<SceneGraph::Label>(nullptr, "Hall", 2, 0);
        node->scaleFactor = c.scale;
        auto* label = dynamic_cast<kplIGui3dTavLabelProController*>(Create(node));
        ASSERT_NE(nullptr, label);
        EXPECT_NEAR(label->text()->fontSize(), c.fontSize, 1e-5) << c.canvasHeight << " " << c.scale;
    }
}

TEST_F(SceneExtrasTest, AGoToIconHasItsControllerAndIsSelectableOnlyWithChildren) {
    tavtest::LogCapture log;
    auto* target = project.Add<SceneGraph::GoTo>(nullptr, "To the garden", 2);
    target->disableCircle = true;
    // The child is what makes the icon selectable. The leaf further down has none and stays active
    // but cannot be selected.
    project.Add(target, "child", 3);
    auto* icon = dynamic_cast<kplIGui3dTavIconProController*>(Create(target));
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(-1, icon->iconID());
    EXPECT_TRUE(icon->isScenario());
    EXPECT_TRUE(icon->withoutBackgroud());
    EXPECT_TRUE(icon->isSelectable());
    EXPECT_EQ("To the garden", icon->text()->text());
    ASSERT_EQ(1u, controller.mvcListRowList().size());
    auto* goTo = dynamic_cast<goToMVController*>(controller.mvcListRowList()[0].get());
    ASSERT_NE(nullptr, goTo);
    // The controller must point at the very widget that Create returned, not at a second one made
    // for the same node.
    EXPECT_EQ(icon, goTo->GoToGfx());

    auto* leaf = dynamic_cast<kplIGui3dTavIconProController*>(Create(project.Add<SceneGraph::GoTo>(nullptr, "x", 2)));
    ASSERT_NE(nullptr, leaf);
    EXPECT_FALSE(leaf->isSelectable());
    EXPECT_TRUE(leaf->item()->isActive());

    // Apart from its name, only the last argument, 0, sets this node apart from the leaf above,
    // and it makes creation fail. The exception does not leave CreateGfxComponent: it is logged
    // with the kind's name and an error row takes the widget's place.
    kplIGui3dBaseController* error = Create(project.Add<SceneGraph::GoTo>(nullptr, "bare", 2, 0));
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(error));
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [GoTo]: "));
    // Still the controllers of the target and the leaf only; a node that ends as an error row adds
    // none, so the list must not be indexed as if it matched the nodes one to one.
    EXPECT_EQ(2u, controller.mvcListRowList().size());
}

TEST_F(SceneExtrasTest, AChoiceListInAMapStyleSceneIsAMapRowAndAFailingControllerGivesTheErrorRow) {
    tavtest::LogCapture log;
    project.scene.isGuiMapStyle = true;
    auto* node = project.Add<SceneGraph::Combo>(nullptr, "Fan", 2, 2);
    node->disableCircle = true;
    project.Add(node, "child", 3);
    auto* row = dynamic_cast<kplIGui3dTavRowDropDownProController*>(Create(node));
    ASSERT_NE(nullptr, row);
    kplGui3dTavRowProController* base = row->baseItemRow();
    ASSERT_NE(nullptr, base);
    // The test leaves the stripe flag as the controller has it, which gives colour B. The map
    // template test sets the flag to true and gets colour A.
    EXPECT_EQ(Skin(&kplIGui3dSkinPro::tavBackgroundColorB), row->item()->mesh()->color());
    EXPECT_TRUE(base->isMapStyle());
    EXPECT_TRUE(base->withoutBackground());
    EXPECT_EQ("Fan", row->text()->text());
    EXPECT_TRUE(row->isArrowSubMenuVisible());

    // The throwing handler is registered before Create and its message turns up in the log, so
    // building a choice list raises the node's change callback with earlier handlers still
    // attached, unlike a label, which replaces them.
    auto* broken = project.Add<SceneGraph::Combo>(nullptr, "Pump", 2, 2);
    broken->onGuiBehaviourChangeCallback() +=
        [](SceneGraph::Base*) { throw kpl::kplException(kpl::EError::InvalidPointer, "no behaviour"); };
    kplIGui3dBaseController* error = Create(broken);
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(error));
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [Combo]: no behaviour"));
    // Only the first list's controller is there: the throw came before the second one was added to
    // the row list.
    EXPECT_EQ(1u, controller.mvcListRowList().size());
}

TEST_F(SceneExtrasTest, KindsWhosePartsComeLaterArePlainRowsInListStyleAndNothingOnAMap) {
    using EType = SceneGraph::EType;
    // These kinds reach the default branch only while no parts are installed for them. Parts are
    // installed per class, not per controller, so LaterKindsTest removes its own after each test.
    const std::vector<SceneGraph::Base*> nodes = {
        project.Add<SceneGraph::MapTemplate>(nullptr, "template", 2),
        project.Add<SceneGraph::IPCamera>(nullptr, "camera", 2),
        project.Add<SceneGraph::IPCameraImage>(nullptr, "snapshot", 2),
        project.Add<SceneGraph::CustomWidget>(nullptr, "custom", 2),
        project.Add<SceneGraph::Image>(nullptr, "image", 2),
        project.Add<SceneGraph::Chart>(nullptr, "chart", 2),
        project.Add<SceneGraph::Seat>(nullptr, "seat", 2),
    };
    // Runs parallel to `nodes`, and the loop compares the two index by index first, so a kind
    // added to one list must be added at the same place in the other.
    const std::vector<EType> kinds = {EType::MapTemplate, EType::IPCamera, EType::IPCameraImage, EType::CustomWidget,
                                      EType::Image,       EType::Chart,    EType::Seat};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(nodes[i]->name);
        ASSERT_EQ(kinds[i], nodes[i]->eType());
        project.scene.isGuiMapStyle = false;
        auto* row = dynamic_cast<kplIGui3dTavRowProController*>(Create(nodes[i]));
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(nodes[i]->name, row->text()->text());
        // The style is read at each Create, so the same node gives a row first and then null.
        // Callers on a map-style page must therefore expect a null widget.
        project.scene.isGuiMapStyle = true;
        EXPECT_EQ(nullptr, Create(nodes[i]));
    }
}

// A controller that only keeps what its kind's steps gave it.
class StandInKindController final : public IBaseMVController {
public:
    // Keeps its own copy of the arguments, since the reference need not outlive the creation step;
    // the pointers inside still belong to others.
    explicit StandInKindController(const vnSceneController::KindArgs& given) : args(given) {}
    void Destroy() override {}
    void UpdatePresentation() override {}
    std::string referenceID() const override { return args.node ? args.node->reference : ""; }
    // A kind's step fills either `widget` or `row` and leaves the other null, so whichever is set
    // is the controller's graphic.
    kplIGui3dBaseController* baseGfx() const override { return args.widget ? args.widget : args.row; }
    SceneGraph::Base* nodeBase() const override { return args.node; }
    vnSceneController::KindArgs args;
};

class LaterKindsTest : public SceneExtrasTest {
protected:
    using EType = SceneGraph::EType;
    // InstallKindParts is static, so installed parts would carry over into later tests, and their
    // lambdas hold this fixture's `this`. Installing empty parts for each kind brings the default
    // branch back.
    void TearDown() override {
        for (EType kind : {EType::MapTemplate, EType::IPCamera, EType::IPCameraImage, EType::CustomWidget, EType::Image,
                           EType::Chart, EType::Seat})
            vnSceneController::InstallKindParts(kind, {});
        SceneExtrasTest::TearDown();
    }
    // Parts whose controller records its arguments; `widget` makes the kind's own widget.
    vnSceneController::KindParts StandIns(bool widget = false) {
        vnSceneController::KindParts parts;
        // Runs once for each component made through the parts, so `given.back()` always describes
        // the latest such Create and `given.size()` counts them.
        parts.controller = [this](vnSceneController&, const vnSceneController::KindArgs& a) {
            given.push_back(a);
            return std::make_unique<StandInKindController>(a);
        };
        if (widget) {
            parts.widget = [](const std::string& name) { return vnFactory::CreateRow(name).get(); };
            parts.baseRow = [](kplIGui3dBaseController& row) {
                return dynamic_cast<kplGui3dTavRowProController*>(&row);
            };
        }
        return parts;
    }
    // A list page, so that the row list exists.
    void ShowPage() {
        controller.PopulateList(&project.scene, &resources, false, false, -1, -1);
        ASSERT_NE(nullptr, controller.RowList());
    }
    std::vector<vnSceneController::KindArgs> given;
};

TEST_F(LaterKindsTest, AMapTemplateIsACanvasOnAMapOrInClassicViewAndALauncherRowOtherwise) {
    tavtest::LogCapture log;
    vnSceneController::InstallKindParts(EType::MapTemplate, StandIns());
    auto* node = project.Add<SceneGraph::MapTemplate>(nullptr, "Plan", 2);
    project.Add(node, "child", 3);

    auto* canvas = dynamic_cast<kplIGui3dTavMapTemplateProController*>(Create(node));
    ASSERT_NE(nullptr, canvas) << "list style, Classic view";
    EXPECT_EQ("Plan", canvas->item()->name());
    ASSERT_EQ(1u, given.size());
    EXPECT_EQ(canvas, given[0].widget);
    EXPECT_EQ(nullptr, given[0].row);

    // Outside Classic view a list page needs a launcher row, which takes its width from the row
    // list. No page has been populated yet, so creation fails and gives the error row.
    node->viewMode = SceneGraph::EComponentGuiViewMode::Modal;
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(Create(node))) << "no row list yet";
    EXPECT_EQ(1u, log.Count("exception on CreateGfxComponent [mapTemplate]: "));

    ShowPage();
    controller.set_rowBkgColorA(true);
    auto* row = dynamic_cast<kplIGui3dTavRowMapTemplateProController*>(Create(node));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(Skin(&kplIGui3dSkinPro::tavBackgroundColorA), row->item()->mesh()->color());
    EXPECT_NEAR(controller.RowList()->item()->size().x, row->item()->size().x, 1e-5);
    EXPECT_EQ("Plan", row->text()->text());
    EXPECT_TRUE(row->isArrowSubMenuVisible());
    EXPECT_FALSE(row->baseItemRow()->isMapStyle());
    EXPECT_EQ(row, given.back().row);
    EXPECT_EQ(nullptr, given.back().widget);
    // Drops whatever was recorded while the page was built, so the size check below counts this
    // one click.
    requests.clear();
    row->baseItemRow()->onClickedCallback()(row->baseItemRow());
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(std::make_tuple(static_cast<SceneGraph::Base*>(node), true, false, true, -1, -1), requests[0]);

    // The view mode is still Modal here, so the canvas shows that a map-style scene decides before
    // the view mode does.
    project.scene.isGuiMapStyle = true;
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavMapTemplateProController*>(Create(node)));

    // Empty parts take effect at once, also for a controller that already made widgets of this
    // kind.
    vnSceneController::InstallKindParts(EType::MapTemplate, {});
    project.scene.isGuiMapStyle = false;
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavRowProController*>(Create(node))) << "the default branch again";
}

TEST_F(LaterKindsTest, ImagesChartsTilesAndSeatsTakeTheirOwnSteps) {
    for (EType kind : {EType::IPCamera, EType::IPCameraImage, EType::Chart, EType::Seat})
        vnSceneController::InstallKindParts(kind, StandIns(true));
    vnSceneController::InstallKindParts(EType::Image, StandIns());
    vnSceneController::InstallKindParts(EType::CustomWidget, StandIns());
    kpl::Stage::ResourcesManager pageResources;
    // The scene has no nodes yet, so the page adds nothing to `given`; each entry counted at the
    // end comes from a Create in this test.
    controller.PopulateList(&project.scene, &pageResources, false, false, -1, -1);

    // an image shows only its picture, is named after its node and gets the page's resources
    auto* image =
        dynamic_cast<kplIGui3dTavImageProController*>(Create(project.Add<SceneGraph::Image>(nullptr, "Logo", 2)));
    ASSERT_NE(nullptr, image);
    EXPECT_EQ("Logo", image->item()->name());
    EXPECT_EQ(0, image->item()->mesh()->color().a);
    EXPECT_EQ(engine::Color::white(), image->imageColor());
    EXPECT_EQ(&pageResources, given.back().resources);
    auto* custom = Create(project.Add<SceneGraph::CustomWidget>(nullptr, "Custom", 2));
    ASSERT_NE(nullptr, dynamic_cast<kplIGui3dTavImageProController*>(custom));
    EXPECT_NE("Custom", custom->item()->name()) << "a custom widget keeps the creator's name";
    // The custom widget's controller gets the manager passed to CreateGfxComponent, while the
    // image above got the one the page was populated with.
    EXPECT_EQ(&resources, given.back().resources);

    // two camera tiles leave the stripes alone
    const bool stripe = controller.rowBkgColorA();
    EXPECT_NE(nullptr, Create(project.Add<SceneGraph::IPCamera>(nullptr, "Gate", 2)));
    EXPECT_NE(nullptr, Create(project.Add<SceneGraph::IPCameraImage>(nullptr, "Yard", 2)));
    EXPECT_EQ(stripe, controller.rowBkgColorA());

    // a chart is a launcher row in Classic view and the panel otherwise
    auto* chart = project.Add<SceneGraph::Chart>(nullptr, "Power", 2);
    auto* chartRow = dynamic_cast<kplIGui3dTavRowChartProController*>(Create(chart));
    ASSERT_NE(nullptr, chartRow);
    EXPECT_EQ("Power", chartRow->text()->text());
    EXPECT_EQ(chartRow, given.back().row);
    // The view modes work the other way round from a map template: a chart is a launcher row in
    // Classic view and its own widget in Modal, whereas a template is the canvas in Classic and
    // the row in Modal.
    chart->viewMode = SceneGraph::EComponentGuiViewMode::Modal;
    kplIGui3dBaseController* panel = Create(chart);
    EXPECT_EQ(panel, given.back().widget);
    EXPECT_EQ(nullptr, given.back().row);

    // a seat row gets the row frame in both styles
    project.scene.isGuiMapStyle = true;
    auto* seat = project.Add<SceneGraph::Seat>(nullptr, "Seat 4", 2);
    seat->disableCircle = true;
    auto* seatRow = dynamic_cast<kplIGui3dTavRowProController*>(Create(seat));
    ASSERT_NE(nullptr, seatRow);
    EXPECT_TRUE(seatRow->isMapStyle());
    EXPECT_TRUE(seatRow->withoutBackground());
    EXPECT_EQ("Seat 4", seatRow->text()->text());

    // One image, one custom widget, two camera tiles, the chart twice and one seat: 1 + 1 + 2 + 2
    // + 1 = 7.
    EXPECT_EQ(7u, given.size());
    EXPECT_EQ(given.size(), controller.mvcListRowList().size()) << "every controller goes to the row list";
}

// An image in a list takes a row of its own (the row list's width, one row high) with
// its picture letter-boxed, so a picture of any size neither spills over the page nor
// stretches; on a map-style plan it keeps the size the plan gives it.
TEST_F(LaterKindsTest, AnImageTakesARowOfItsOwnInAListOnly) {
    vnSceneController::InstallKindParts(EType::Image, StandIns());
    vnSceneController::InstallKindParts(EType::CustomWidget, StandIns());
    project.Add<SceneGraph::Image>(nullptr, "Logo", 2);
    ShowPage();
    const float width = controller.RowList()->item()->size().x;
    const float row = vnUtility::CalculateHeightRow(0);
    ASSERT_GT(width, 0);
    // The creator makes pictures 1.0 high. If a row were that high too, the height checks below
    // would pass without any resizing.
    ASSERT_LT(row, 1.0f) << "a row is not the creator's size";

    // Both nodes are added while this list is built, before the first Create, so neither pass sees
    // a different scene.
    for (SceneGraph::Base* node :
         std::initializer_list<SceneGraph::Base*>{project.Add<SceneGraph::Image>(nullptr, "Banner", 2),
                                                  project.Add<SceneGraph::CustomWidget>(nullptr, "Custom", 2)}) {
        SCOPED_TRACE(node->name);
        auto* image = dynamic_cast<kplIGui3dTavImageProController*>(Create(node));
        ASSERT_NE(nullptr, image);
        EXPECT_NEAR(width, image->item()->size().x, 1e-5f);
        EXPECT_NEAR(row, image->item()->size().y, 1e-5f);
        EXPECT_TRUE(image->letterBox());
    }

    project.scene.isGuiMapStyle = true;
    auto* onPlan =
        dynamic_cast<kplIGui3dTavImageProController*>(Create(project.Add<SceneGraph::Image>(nullptr, "Sign", 2)));
    ASSERT_NE(nullptr, onPlan);
    EXPECT_FALSE(onPlan->letterBox());
    EXPECT_NE(row, onPlan->item()->size().y);
}

// The go-to tap on a map-style page of two main bars with three tabs each.
class GoToTapTest : public SceneExtrasTest {
protected:
    void SetUp() override {
        SceneExtrasTest::SetUp();
        containers_test::InstallTestTiles();
        SceneGraph::Scene& s = project.scene;
        s.isGuiMapStyle = true;
        s.canvas.w = 1920;
        s.canvas.h = 1080;
        // The float literal matters: 1920 / 1080 in integers would give 1 instead of about 1.78.
        s.aspectRatio = 1920.0f / 1080;
        s.mainBarWidth = 192;
        s.tabBarHeight = 108;
        for (int e = 0; e < 2; ++e) {
            auto* entry = project.Add<SceneGraph::MainBar>(nullptr, "entry" + std::to_string(e), 0);
            for (int t = 0; t < 3; ++t)
                project.Add<SceneGraph::TabBar>(entry, "tab" + std::to_string(e) + std::to_string(t), 1);
        }
        // The third argument is true here and false for the list pages above; the navigator
        // checked below exists only once this map page is built, so the scene's style and sizes
        // must be set first.
        controller.PopulateList(&project.scene, &resources, true, false, -1, -1);
        world->StepFrames(12, clock, 0.05);
        ASSERT_NE(nullptr, controller.MapNavigator());
        node = project.Add<SceneGraph::GoTo>(nullptr, "go", 2);
        icon = dynamic_cast<kplIGui3dTavIconProController*>(Create(node));
        ASSERT_NE(nullptr, icon);
        // Only the logout hook is filled in, and it just counts, so the table can tell a logout
        // from a tap that does nothing.
        controller.set_tav_model(vnSceneController::MainControllerHooks{.Logout = [this] { ++logouts; }});
        requests.clear();
    }
    // Counts from 0, while a go-to node's x and y count from 1. The node position (2, 3) is
    // therefore Tab(1, 2), named "tab12".
    SceneGraph::Base* Tab(int e, int t) {
        auto* entry = dynamic_cast<SceneGraph::Base*>(project.scene.children()[e]);
        return dynamic_cast<SceneGraph::Base*>(entry->children()[t]);
    }
    SceneGraph::GoTo* node = nullptr;
    kplIGui3dTavIconProController* icon = nullptr;
    int logouts = 0;
};

TEST_F(GoToTapTest, OnlyAnExistingMainBarAndTabOrTheLogoutPairDoAnything) {
    struct Case {
        int x, y;
        bool navigates;
        bool logsOut;
    };
    // x picks the main bar and y the tab, both from 1. (3, 1) passes the two main bars and (2, 4)
    // the three tabs. A single 0, as in (2, 0) or (0, 2), does nothing; only both at 0 log out.
    const Case cases[] = {
        {2, 3, true, false},  {1, 1, true, false},  {2, 0, false, false}, {-1, 1, false, false},
        {0, 2, false, false}, {3, 1, false, false}, {2, 4, false, false}, {0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        requests.clear();
        logouts = 0;
        node->set_x(c.x);
        node->set_y(c.y);
        controller.GoToClicked(icon, node);
        ASSERT_EQ(c.navigates ? 1u : 0u, requests.size());
        EXPECT_EQ(c.logsOut ? 1 : 0, logouts);
        if (!c.navigates) continue;
        EXPECT_EQ(std::make_tuple(Tab(c.x - 1, c.y - 1), true, true, true, -1, -1), requests[0]);
        // the tab, not yet opened here (a password may be asked first), is marked once it opens
        EXPECT_EQ(-1, controller.MapNavigator()->lastMainIconClicked());
    }

    // in timer mode nothing happens
    node->set_x(2);
    node->set_y(3);
    icon->set_isTimerMode(true);
    requests.clear();
    controller.GoToClicked(icon, node);
    EXPECT_TRUE(requests.empty());
    icon->set_isTimerMode(false);

    // the icon's own tap is the same handler
    icon->item()->selectionCallbacks()->onClickedCallback()(nullptr);
    EXPECT_EQ(1u, requests.size());
}

TEST_F(GoToTapTest, ASecondChildThatIsNoMainBarStopsTheRequest) {
    // A second tree, while the icon stays the fixture's. The same position would find a tab on the
    // fixture's page, so getting no request shows that the target is looked up in the go-to node's
    // own scene.
    Project other;
    other.Add<SceneGraph::MainBar>(nullptr, "entry", 0);
    auto* group = other.Add(nullptr, "group", 0);
    // Three tabs make y = 3 a valid index under the group, which leaves the kind of the second
    // child as the only reason to stop.
    for (int t = 0; t < 3; ++t) other.Add<SceneGraph::TabBar>(group, "tab", 1);
    auto* goTo = other.Add<SceneGraph::GoTo>(nullptr, "go", 2);
    goTo->set_x(2);
    goTo->set_y(3);
    controller.GoToClicked(icon, goTo);
    EXPECT_TRUE(requests.empty());
}

} // namespace
