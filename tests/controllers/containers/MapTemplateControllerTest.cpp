// The map template controller: placement of the children on a recording canvas, the
// defaults of a template without size or position, the show component and the trigger
// on a map-style page, the centred pop-up from the canvas and from the launcher row,
// Destroy and the scene reload. Then the child table: skipped kinds, failed blocks,
// the two lists, per-kind settings and the text scale.
#include "tests/controllers/containers/ContainerTestSupport.h"
#include "tests/support/testing/LogCapture.h"

#include "controllers/containers/mapTemplateMVController.h"
#include "controllers/features/unknownMVController.h"
#include "core/kplException.h"
#include "engine/Screen.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/containers/kplIGui3dTavLabelProController.h"
#include "widgets/containers/kplIGui3dTavMapTemplateProController.h"
#include "widgets/page/kplIGui3dTavErrorRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
#include "widgets/rows/kplIGui3dTavRowMapTemplateProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace controllers_test;

namespace {

// A canvas that records what is put on it.
class RecordingCanvas final : public kplIGui3dTavMapTemplateProController {
public:
    // One entry for each addItemToList call, in call order, with the values as the controller
    // passed them.
    struct Placed {
        kplIGui3dBaseController* widget;
        engine::Vector3 position;
        engine::Vector3 size;
    };
    // There is no item, text or button behind this canvas, so the controller has to work without
    // them. Tests that look at visibility, height or the mesh take a canvas from the factory.
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override { ++updates; }
    // The canvas only notes the pointer and does not own the widget. A test that lets the
    // controller place children here adds them to made, so that TearDown destroys them.
    void addItemToList(kplIGui3dBaseController* w, const engine::Vector3& at, const engine::Vector3& extent) override {
        placed.push_back({w, at, extent});
    }
    void removeAllItemToList() override { placed.clear(); }
    engine::Vector2 CanvasSize() const override { return size; }
    void set_CanvasSize(const engine::Vector2& s) override { size = s; }
    engine::Vector2 CanvasPosition() const override { return position; }
    void set_CanvasPosition(const engine::Vector2& p) override { position = p; }
    engine::Color32 CanvasColor() const override { return color; }
    void set_CanvasColor(const engine::Color32& c) override { color = c; }
    kplIGui3dButtonProController* canvas() const override { return nullptr; }
    engine::Color32 BorderColor() const override { return border; }
    void set_BorderColor(const engine::Color32& c) override { border = c; }
    // The events are handed out as references to members, so a test can count the handlers the
    // controller attached or left behind.
    kplGui3dTavMapTemplateProEvent& onCloseClicked() override { return close; }
    kplGui3dTavMapTemplateProEvent& onOverlayClicked() override { return overlay; }
    bool roundedCorner() const override { return rounded; }
    void set_roundedCorner(bool r) override { rounded = r; }
    bool isReadOnly() const override { return readOnly; }
    void set_isReadOnly(bool r) override { readOnly = r; }

    std::vector<Placed> placed;
    // The start values are ones the controller does not write in these tests, so a default
    // position of (0, 0) can be told from a position that was never set.
    engine::Vector2 size{-1, -1};
    engine::Vector2 position{-1, -1};
    engine::Color32 color{}, border{};
    kplGui3dTavMapTemplateProEvent close, overlay;
    bool rounded = true, readOnly = false;
    int updates = 0;
};

// The tests keep their controllers as locals, which end before TearDown destroys the widgets. The
// nodes stay with the base fixture and go last.
class MapTemplateTest : public ContainerTest {
protected:
    void SetUp() override {
        ContainerTest::SetUp();
        node = &Template("300", "Ground floor");
    }
    void TearDown() override {
        // Null entries and widgets without an item are passed over, since made also receives the
        // results of skipped children.
        for (kplIGui3dBaseController* w : made)
            if (w && w->item() && w->item()->gameObject()) w->item()->gameObject()->Destroy();
        ContainerTest::TearDown();
    }
    SG::MapTemplate& Template(const std::string& reference, const std::string& name) {
        SG::MapTemplate& t = Add<SG::MapTemplate>(reference, name, 1);
        // The container's corner is not at zero on purpose. Children have page coordinates, so the
        // controller must subtract (100, 50) to place them in the container.
        t.set_ContainerSize(SG::SizePx{200, 100});
        t.set_ContainerPosition(SG::PositionPx{100, 50});
        scene.components[reference].push_back(&t);
        return t;
    }
    // A child of the template at (x, y) with `icons` icons of 40 x 30 design pixels.
    template <class Kind>
    Kind& Child(SG::MapTemplate& t, const std::string& reference, const std::string& name, int icons, int x, int y) {
        // The node is added without icons, because the loop gives it icons of a known size that
        // the placement test can compare with.
        Kind& child = Add<Kind>(reference, name, 0);
        for (int i = 0; i < icons; ++i) {
            SG::Icon icon = TestIcon("icon" + std::to_string(i));
            icon.size.w = 40;
            icon.size.h = 30;
            child.icons.push_back(icon);
        }
        child.position.x = x;
        child.position.y = y;
        // The list is copied, extended and set as a whole. The new child comes last, and this
        // order decides its depth on the canvas.
        std::vector<SG::Base*> components = t.Components();
        components.push_back(&child);
        t.set_Components(components);
        return child;
    }
    // Unlike RecordingCanvas this one is a real widget with an item and a mesh. It is noted in
    // made at once, so a test that fails early does not leave it behind.
    kplIGui3dTavMapTemplateProController* NewCanvas(const std::string& name = "Ground floor") {
        auto* canvas = vnFactory::CreateMapTemplate(name).get();
        made.push_back(canvas);
        Place(*canvas->item(), -0.5f, 0.5f, 1.0f, 0.5f);
        return canvas;
    }
    kplIGui3dTavRowMapTemplateProController* NewRow() {
        auto* row = vnFactory::CreateRowMapTemplate("Ground floor").get();
        made.push_back(row);
        Place(*row->item(), -0.5f, 0.5f, 1.0f, RowH());
        row->Update();
        return row;
    }
    // The frame has the Response scope, so the value arrives as the server's answer. Setting a
    // plain byte on the pulse is the app's own change and takes another way. The reference has to
    // be numeric for stoul.
    static void ServerPulse(SG::Pulse& pulse, std::uint8_t value) {
        pulse.SetValue(
            scene_test::MakeFrame(static_cast<std::uint32_t>(std::stoul(pulse.reference)), Scope::Response, value));
    }
    // A missing widget counts as not shown, so a false result alone does not prove that the widget
    // exists.
    static bool Shown(kplIGui3dBaseController* w) { return w && w->item() && w->item()->isActive(); }

    SG::MapTemplate* node = nullptr;
    std::vector<kplIGui3dBaseController*> made;
};

TEST_F(MapTemplateTest, ChildrenArePlacedFromTheContainerCornerAndCountedForDepthWithoutAWidget) {
    Child<SG::Switch>(*node, "301", "Hall", 2, 130, 70);
    Child<SG::IPCamera>(*node, "302", "Door camera", 1, 150, 60); // no widget
    // The camera stands between the switches, so the gap it leaves in the depths can be seen in
    // the next child.
    Child<SG::Switch>(*node, "303", "Porch", 2, 90, 50);
    Child<SG::Switch>(*node, "304", "Garden", 2, 100, 40);
    RecordingCanvas canvas;
    mapTemplateMVController c(node, &tav, &canvas, nullptr, &resources, &sceneController);
    EXPECT_EQ(engine::Vector2(200, 100), canvas.size);
    EXPECT_EQ(engine::Vector2(100, 50), canvas.position);
    ASSERT_EQ(3u, canvas.placed.size());
    // The corner (100, 50) is subtracted from (130, 70), which gives (30, 20). The depth is -0.005
    // times the child's place in the node's list, counted from one.
    EXPECT_EQ(engine::Vector3(30, 20, -0.005f), canvas.placed[0].position);
    // The porch is third in the node's list, so its depth is -0.015 although it is the second
    // widget placed: the camera used up -0.010. A child left of the corner keeps its negative
    // offset and is not clamped.
    EXPECT_EQ(engine::Vector3(-10, 0, -0.015f), canvas.placed[1].position);
    EXPECT_EQ(engine::Vector3(0, -10, -0.02f), canvas.placed[2].position);
    // The extent is the icon's size in design pixels, with no depth of its own.
    EXPECT_EQ(engine::Vector3(40, 30, 0), canvas.placed[0].size);
    ASSERT_EQ(3u, c.mvcList().size());
    EXPECT_EQ("301", c.mvcList()[0]->referenceID());
    // The controller gives the children the icon style itself, whatever the widget started with.
    for (const auto& p : canvas.placed)
        EXPECT_EQ(kplGui3dItemEVisualStyle::IconStyle, p.widget->item()->eVisualStyle());
    // The recording canvas does not own them, so they are handed to the fixture for TearDown.
    made.push_back(canvas.placed[0].widget);
    made.push_back(canvas.placed[1].widget);
    made.push_back(canvas.placed[2].widget);
}

TEST_F(MapTemplateTest, AChildWithoutIconsIsLeftOutWithOneLineAndTheOthersArePlaced) {
    Child<SG::Switch>(*node, "301", "Hall", 2, 100, 50);
    // In a list view an Info without icons still gives a row. On a map template a child without
    // icons is dropped.
    SG::Info& bare = Child<SG::Info>(*node, "302", "Outside", 0, 110, 60);
    Child<SG::Switch>(*node, "303", "Porch", 2, 120, 70);
    tavtest::LogCapture log;
    RecordingCanvas canvas;
    mapTemplateMVController c(node, &tav, &canvas, nullptr, &resources, &sceneController);
    ASSERT_EQ(2u, canvas.placed.size());
    EXPECT_EQ(engine::Vector3(0, 0, -0.005f), canvas.placed[0].position);
    // The dropped child keeps its place in the count, so the porch is at -0.015 and not at -0.010.
    EXPECT_EQ(engine::Vector3(20, 20, -0.015f), canvas.placed[1].position);
    // A single line for the child: the reason is not logged a second time on the way out.
    EXPECT_EQ(1u, log.Count("Outside"));
    EXPECT_TRUE(log.Contains("the child Outside is left out"));
    ASSERT_EQ(2u, c.mvcList().size());
    // Being left out must also mean that no handler stays on the node, since no controller in the
    // list would remove it.
    EXPECT_EQ(0u, bare.onValueChangeCallback().Count());
    for (const auto& p : canvas.placed) made.push_back(p.widget);
}

TEST_F(MapTemplateTest, ATemplateWithoutSizeOrPositionIsAHundredSquareAtTheOriginAndAsTallInAList) {
    node->set_ContainerSize(std::nullopt);
    node->set_ContainerPosition(std::nullopt);
    Child<SG::Switch>(*node, "301", "Hall", 2, 30, 20);
    {
        // The block ends this controller before the node is changed for the second half.
        RecordingCanvas canvas;
        mapTemplateMVController c(node, &tav, &canvas, nullptr, &resources, &sceneController);
        EXPECT_EQ(engine::Vector2(100, 100), canvas.size);
        EXPECT_EQ(engine::Vector2(0, 0), canvas.position);
        ASSERT_EQ(1u, canvas.placed.size());
        // With the position defaulting to (0, 0), the child's page coordinates and its canvas
        // coordinates are the same.
        EXPECT_EQ(engine::Vector3(30, 20, -0.005f), canvas.placed[0].position);
        made.push_back(canvas.placed[0].widget);
    }
    // The children are taken out, so the second half is about the canvas's own height, margins and
    // colours.
    node->set_Components({});
    node->set_BorderColor(SG::ColorByte{0, 0, 255, 255});
    kplIGui3dTavMapTemplateProController* canvas = NewCanvas();
    mapTemplateMVController c(node, &tav, canvas, nullptr, &resources, &sceneController);
    // The height of one screen pixel in the units of the item sizes. Multiplied by the default
    // height of 100 design pixels it gives the height expected in a list.
    const float pixel = kpl::Stage::Gui::System::mainCamera()->pixelSize().y;
    EXPECT_FLOAT_EQ(100 * pixel, canvas->item()->size().y);
    EXPECT_EQ(engine::Vector2(100, 100), canvas->CanvasSize());
    EXPECT_TRUE(c.mvcList().empty());
    EXPECT_FALSE(canvas->roundedCorner());
    EXPECT_TRUE(Shown(canvas));
    // the margins beside the design in the node's border colour
    EXPECT_FALSE(canvas->item()->mesh()->isEmpty());
    // The mesh colour uses floats from 0 to 1 and the canvas bytes up to 255, so the same blue is
    // checked once in each form.
    EXPECT_EQ(engine::Color(0, 0, 1, 1), canvas->item()->mesh()->color());
    EXPECT_EQ(engine::Color32(0, 0, 255, 255), canvas->BorderColor());

    // a screen change keeps it as tall as its design
    canvas->item()->set_size({1.0f, 0.1f, 0});
    // The item was just forced to a height of 0.1, so the check below passes only if the
    // controller sets the height again.
    engine::Screen::SetSize(1280, 720);
    // The screen event is raised by hand after the new size is set, since handlers that read the
    // camera have to find the new values.
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    Frames(1);
    // The pixel size is read again here, because the value saved above belongs to the old screen.
    EXPECT_FLOAT_EQ(100 * kpl::Stage::Gui::System::mainCamera()->pixelSize().y, canvas->item()->size().y);
}

TEST_F(MapTemplateTest, NoIconsOnTheTemplateFailsConstructionAndLeavesNoHandler) {
    node->icons.clear();
    Child<SG::Switch>(*node, "301", "Hall", 2, 100, 50);
    // The reload event is static and may have other listeners, so the check compares with this
    // count instead of zero.
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    RecordingCanvas canvas;
    // The child has its icons and could be placed, but the template's missing icon ends the
    // construction first. The destructor does not run after a throwing constructor, so no handler
    // may be left for it to remove.
    EXPECT_THROW(mapTemplateMVController(node, &tav, &canvas, nullptr, &resources, &sceneController),
                 kpl::kplException);
    EXPECT_TRUE(canvas.placed.empty());
    EXPECT_EQ(reloads, vnISceneController::onReloadScene().Count());
    EXPECT_EQ(0u, canvas.close.Count());
}

// ---- map style

class MapStyleTemplateTest : public MapTemplateTest {
protected:
    void SetUp() override {
        MapTemplateTest::SetUp();
        // The scene's style is set here, before a test builds its controller.
        scene.isGuiMapStyle = true;
        scene.canvas.w = 1920;
        scene.canvas.h = 1080;
        pulse = &Add<SG::Pulse>("310", "Show plan", 2);
        // With a show component in map style, the template starts hidden and waits for this pulse.
        node->set_ShowComponent(pulse);
        Child<SG::Switch>(*node, "301", "Hall", 2, 100, 50);
    }
    SG::Pulse* pulse = nullptr;
};

TEST_F(MapStyleTemplateTest, TheShowComponentShowsTheTemplateATapHidesItAndAnAppChangeIsOnlySent) {
    kplIGui3dTavMapTemplateProController* canvas = NewCanvas();
    mapTemplateMVController c(node, &tav, canvas, nullptr, &resources, &sceneController);
    EXPECT_FALSE(Shown(canvas));
    // A template that is shown by another node can be closed by a tap, so its canvas is not
    // read-only. A trigger without a show component is.
    EXPECT_FALSE(canvas->isReadOnly());
    // The coloured margins beside the design belong to the list look. In map style the item's mesh
    // stays empty.
    EXPECT_TRUE(canvas->item()->mesh()->isEmpty());

    // A value of 0 from the server is no request to show.
    ServerPulse(*pulse, 0);
    EXPECT_FALSE(Shown(canvas));
    ServerPulse(*pulse, 1);
    EXPECT_TRUE(Shown(canvas));
    // The second 1 must not hide the canvas again: the pulse shows the template and does not
    // toggle it.
    ServerPulse(*pulse, 1);
    EXPECT_TRUE(Shown(canvas));
    EXPECT_EQ(1u, c.mvcList().size());
    canvas->onCloseClicked()(canvas);
    EXPECT_FALSE(Shown(canvas));
    // The pulse already holds 1 from before the tap, and the same value has to show the template
    // again. A handler that reacted to changed values alone would leave it hidden.
    ServerPulse(*pulse, 1);
    EXPECT_TRUE(Shown(canvas));

    canvas->onCloseClicked()(canvas);
    // The pulse goes back to 0, so that the 1 from the app is a real change. What was sent before
    // is cleared to make the count below exact.
    ServerPulse(*pulse, 0);
    tav.nodeValues.clear();
    pulse->SetValue(std::uint8_t{1}); // the app presses it
    ASSERT_EQ(1u, tav.nodeValues.size());
    EXPECT_EQ(pulse, tav.nodeValues[0].node);
    // The app's press only goes out to the server. The canvas waits for the answer, which does not
    // come here.
    EXPECT_FALSE(Shown(canvas));
}

TEST_F(MapStyleTemplateTest, ATriggerOpensEachDependantByItsViewModeAndStaysShown) {
    // the trigger: shown, read-only; plan and pop-up both show on it
    SG::MapTemplate& trigger = Template("320", "Trigger");
    Child<SG::Switch>(trigger, "321", "Lamp", 2, 100, 50);
    // This replaces the pulse set by the fixture, so the plan now depends on the trigger.
    node->set_ShowComponent(&trigger);
    SG::MapTemplate& centred = Template("330", "Centred");
    // The two dependants differ in this mode: the plan shows its own canvas, the centred one opens
    // a pop-up and leaves its canvas hidden.
    centred.viewMode = SG::EComponentGuiViewMode::Center;
    centred.set_ShowComponent(&trigger);
    Child<SG::Switch>(centred, "331", "Fan", 2, 100, 50);

    kplIGui3dTavMapTemplateProController* triggerCanvas = NewCanvas("Trigger");
    kplIGui3dTavMapTemplateProController* planCanvas = NewCanvas();
    kplIGui3dTavMapTemplateProController* centredCanvas = NewCanvas("Centred");
    mapTemplateMVController t(&trigger, &tav, triggerCanvas, nullptr, &resources, &sceneController);
    mapTemplateMVController plan(node, &tav, planCanvas, nullptr, &resources, &sceneController);
    mapTemplateMVController c(&centred, &tav, centredCanvas, nullptr, &resources, &sceneController);
    EXPECT_TRUE(Shown(triggerCanvas));
    // The trigger has no show component and nothing could bring it back, so it is read-only and a
    // tap on it goes to the overlay event.
    EXPECT_TRUE(triggerCanvas->isReadOnly());
    EXPECT_FALSE(Shown(planCanvas));
    EXPECT_FALSE(Shown(centredCanvas));

    triggerCanvas->onOverlayClicked()(triggerCanvas);
    EXPECT_TRUE(Shown(triggerCanvas));
    EXPECT_TRUE(Shown(planCanvas));
    EXPECT_EQ(nullptr, plan.popupGfx());
    EXPECT_FALSE(Shown(centredCanvas));
    ASSERT_NE(nullptr, c.popupGfx());
    EXPECT_TRUE(c.popupGfx()->centerMode());
    EXPECT_EQ("Centred", c.popupGfx()->title());
    // The pop-up gets a child of its own, listed apart from the canvas's child, so that closing it
    // can destroy one list and keep the other.
    ASSERT_EQ(1u, c.mvcPopupList().size());
    ASSERT_EQ(1u, c.mvcList().size());

    // a second request while open makes no second pop-up
    kplIGui3dTavPopUpProController* first = c.popupGfx();
    SG::Base* fan = centred.Components()[0];
    // This number falls and rises with the pop-up: two while it is open, one after the close, two
    // again after the next opening.
    EXPECT_EQ(2u, fan->onValueChangeCallback().Count()); // canvas child and pop-up child
    triggerCanvas->onOverlayClicked()(triggerCanvas);
    // The same pointer and a list of one show that the open pop-up was kept and not closed and
    // built again.
    EXPECT_EQ(first, c.popupGfx());
    EXPECT_EQ(1u, c.mvcPopupList().size());

    // a tap on the pop-up's canvas closes it; the canvas's own child stays
    c.popupCanvas()->onCloseClicked()(c.popupCanvas());
    // The two frames let the close finish before the pop-up and its children are expected to be
    // gone.
    Frames(2);
    EXPECT_EQ(nullptr, c.popupGfx());
    EXPECT_TRUE(c.mvcPopupList().empty());
    EXPECT_EQ(1u, c.mvcList().size());
    EXPECT_EQ(1u, fan->onValueChangeCallback().Count());

    // the next request builds fresh children
    centred.onOpenSelected()();
    // The node's own event opens the pop-up without the trigger, so the guard must have been
    // released by the close.
    ASSERT_NE(nullptr, c.popupGfx());
    EXPECT_EQ(1u, c.mvcPopupList().size());
    EXPECT_EQ(2u, fan->onValueChangeCallback().Count());
}

TEST_F(MapStyleTemplateTest, DestroyClosesThePopUpAndRemovesEveryHandler) {
    node->viewMode = SG::EComponentGuiViewMode::Center;
    SG::Base* hall = node->Components()[0];
    const std::size_t reloads = vnISceneController::onReloadScene().Count();
    // The count need not be zero before the controller exists, since the node was already linked
    // to the pulse. The controller has to bring it back to this number.
    const std::size_t shows = pulse->onValueChangeCallback().Count();
    kplIGui3dTavMapTemplateProController* canvas = NewCanvas();
    mapTemplateMVController c(node, &tav, canvas, nullptr, &resources, &sceneController);
    // One handler for each controller, which must be gone again after Destroy.
    EXPECT_EQ(reloads + 1, vnISceneController::onReloadScene().Count());
    ServerPulse(*pulse, 1);
    ASSERT_NE(nullptr, c.popupGfx());
    EXPECT_FALSE(Shown(canvas)); // Center: the pop-up instead of the canvas
    // The canvas's child exists although the canvas is hidden, so Destroy has two child
    // controllers to take down, one from each list.
    EXPECT_EQ(2u, hall->onValueChangeCallback().Count());

    c.Destroy();
    Frames(2);
    EXPECT_EQ("-1", c.referenceID());
    EXPECT_EQ(nullptr, c.popupGfx());
    EXPECT_TRUE(c.mvcList().empty());
    EXPECT_TRUE(c.mvcPopupList().empty());
    EXPECT_EQ(reloads, vnISceneController::onReloadScene().Count());
    EXPECT_EQ(shows, pulse->onValueChangeCallback().Count());
    EXPECT_EQ(0u, node->onOpenSelected().Count());
    // Zero, and not one as with a list view: a map template puts no handler of its own on its
    // children.
    EXPECT_EQ(0u, hall->onValueChangeCallback().Count());
    // The same value opened the pop-up before. With the handlers gone it reaches nothing, and the
    // second Destroy finds nothing left to do.
    ServerPulse(*pulse, 1);
    EXPECT_EQ(nullptr, c.popupGfx());
    c.Destroy();
}

// ---- the launcher row

TEST_F(MapTemplateTest, TheRowOpensThePopUpOnceAndClosingKeepsTheCanvasList) {
    SG::Switch& hall = Child<SG::Switch>(*node, "301", "Hall", 2, 100, 50);
    Child<SG::Info>(*node, "302", "Outside", 1, 150, 50);
    // In this form the controller gets the row and no canvas. The two pointers are given in place
    // of each other.
    kplIGui3dTavRowMapTemplateProController* row = NewRow();
    mapTemplateMVController c(node, &tav, nullptr, row, &resources, &sceneController);
    // The two getters differ by more than a letter: BaseGfx() is null without a canvas, while
    // baseGfx() gives the widget in use, here the row.
    EXPECT_EQ(nullptr, c.BaseGfx());
    EXPECT_EQ(row, c.baseGfx());
    EXPECT_FALSE(c.isValid());
    EXPECT_TRUE(c.mvcList().empty());
    // Without a canvas there is nowhere to put children before the pop-up opens, so none are built
    // and no handler is attached yet.
    EXPECT_EQ(0u, hall.onValueChangeCallback().Count());

    row->onMapTemplatePopUpClick()(row);
    kplIGui3dTavPopUpProController* popup = c.popupGfx();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(2u, c.mvcPopupList().size());
    // The children went to the pop-up's list. The canvas's list stays empty while the pop-up is
    // open.
    EXPECT_TRUE(c.mvcList().empty());
    // A second click must keep the pop-up and its two children. Opening again without a guard
    // would double the list.
    row->onMapTemplatePopUpClick()(row);
    EXPECT_EQ(popup, c.popupGfx());
    EXPECT_EQ(2u, c.mvcPopupList().size());

    // the scene reload closes it
    vnISceneController::onReloadScene()();
    // The reload event is raised without a new scene, so only the pop-up goes and the controller
    // itself lives on.
    Frames(2);
    EXPECT_EQ(nullptr, c.popupGfx());
    EXPECT_TRUE(c.mvcPopupList().empty());
    EXPECT_EQ(0u, hall.onValueChangeCallback().Count());
}

// A design's see-through background suits the page's canvas, over the page's own backdrop; the
// pop-up's card takes the same colour opaque, so that the dimmed page under it never shows
// through it.
TEST_F(MapTemplateTest, ThePopUpsCardIsOpaqueWhereThePagesCanvasKeepsTheDesignsAlpha) {
    // An alpha of 230 is just short of opaque, so an alpha that was copied and one that was raised
    // to 255 give different results.
    node->set_BackgroundColor(SG::ColorByte{26, 31, 38, 230});
    kplIGui3dTavMapTemplateProController* page = NewCanvas();
    // Two controllers on the same node, one on a page canvas and one on a row, let both colours be
    // compared from a single design.
    mapTemplateMVController onPage(node, &tav, page, nullptr, &resources, &sceneController);
    kplIGui3dTavRowMapTemplateProController* row = NewRow();
    mapTemplateMVController c(node, &tav, nullptr, row, &resources, &sceneController);
    c.OpenCenterMode(true);
    ASSERT_NE(nullptr, c.popupCanvas());
    const engine::Color32 card = c.popupCanvas()->CanvasColor(), behind = page->CanvasColor();
    // Only the alpha differs from the design: red, green and blue stay 26, 31 and 38. Nothing is
    // blended into them.
    EXPECT_EQ(std::vector<int>({card.r, card.g, card.b, card.a}), std::vector<int>({26, 31, 38, 255}));
    EXPECT_EQ(behind.a, 230);
    c.Destroy();
    onPage.Destroy();
}

TEST_F(MapTemplateTest, AResizeWithTheRowsPopUpOpenRescalesThePopUpChildrensText) {
    // a design larger than the screen: the pop-up's canvas shrinks it
    node->set_ContainerSize(SG::SizePx{3000, 2000});
    SG::Info& info = Child<SG::Info>(*node, "302", "Outside", 1, 150, 50);
    // A factor other than 1 shows that the child's own scale is multiplied in and not replaced by
    // the canvas's.
    info.scaleFactor = 2;
    kplIGui3dTavRowMapTemplateProController* row = NewRow();
    mapTemplateMVController c(node, &tav, nullptr, row, &resources, &sceneController);
    c.OpenCenterMode(true);
    Frames(2);
    ASSERT_EQ(1u, c.mvcPopupList().size());
    auto* infoRow = dynamic_cast<kplIGui3dTavRowInfoProController*>(c.mvcPopupList()[0]->baseGfx());
    ASSERT_NE(nullptr, infoRow);
    // the scale is the child's times the pop-up canvas's screen pixels per design pixel
    const auto expected = [&] {
        kplIGui3dTavMapTemplateProController* canvas = c.popupCanvas();
        // Dividing the canvas's height by the pixel size gives screen pixels, and dividing by 2000
        // gives screen pixels per design pixel. A canvas 500 pixels high would make it 2 * 500 /
        // 2000 = 0.5.
        const float height = canvas->canvas()->item()->size().y;
        return 2 * height / kpl::Stage::Gui::System::mainCamera()->pixelSize().y / 2000.0f;
    };
    // The lambda reads the canvas and the camera anew at each call, so the old scale must be saved
    // before the resize.
    const float before = infoRow->textScaleFactor();
    EXPECT_NEAR(expected(), before, 1e-4);

    engine::Screen::SetSize(1280, 720);
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    Frames(2);
    // This guards the next check: if the resize left the scale as it was, the comparison could
    // pass without any rescaling.
    EXPECT_NE(before, infoRow->textScaleFactor());
    EXPECT_NEAR(expected(), infoRow->textScaleFactor(), 1e-4);
    c.Destroy();
}

// ---- the child table

class MapTemplateChildrenTest : public MapTemplateTest {
protected:
    void SetUp() override {
        MapTemplateTest::SetUp();
        // The node has no children yet, so both lists start empty and hold only what a test makes.
        controller =
            std::make_unique<mapTemplateMVController>(node, &tav, &canvas, nullptr, &resources, &sceneController);
    }
    void TearDown() override {
        // The child controllers must go before the widgets they point at, which the base TearDown
        // destroys.
        controller.reset();
        MapTemplateTest::TearDown();
    }
    // The flag picks the list that receives the child's controller, mvcPopupList() when true and
    // mvcList() when false. Null results are noted in made as well.
    kplIGui3dBaseController* Make(SG::Base& child, bool usePopup = false) {
        kplIGui3dBaseController* w = controller->CreateGfxComponent(&child, &resources, usePopup);
        made.push_back(w);
        return w;
    }

    RecordingCanvas canvas;
    std::unique_ptr<mapTemplateMVController> controller;
};

TEST_F(MapTemplateChildrenTest, KindsOutsideTheTableGiveNothingAndLogNothing) {
    tavtest::LogCapture log;
    // Each of these has an icon, so a null result comes from the kind and not from a failed icon
    // step. A nested template is among the kinds left out.
    SG::Base* skipped[] = {&Add<SG::IPCamera>("340", "Door", 1), &Add<SG::MapTemplate>("341", "Nested", 1),
                           &Add<SG::WidgetDimmer>("342", "Dimmer", 2)};
    for (SG::Base* child : skipped) EXPECT_EQ(nullptr, Make(*child)) << child->name;
    EXPECT_TRUE(controller->mvcList().empty());
    EXPECT_TRUE(controller->mvcPopupList().empty());
    // A skipped kind is no failure: the log text is kept for blocks that threw.
    EXPECT_FALSE(log.Contains("CreateGfxComponent"));
}

TEST_F(MapTemplateChildrenTest, FailedBlocksGiveAnErrorRowOrNothingByKindAndListNoController) {
    tavtest::LogCapture log;
    // The single icon has index 0 and the Switch block reads index 1 too.
    SG::Switch& one = Add<SG::Switch>("343", "Hall", 1);
    kplIGui3dBaseController* error = Make(one);
    ASSERT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(error));
    // An error row is placed like any other child, so it needs the icon style as well.
    EXPECT_EQ(kplGui3dItemEVisualStyle::IconStyle, error->item()->eVisualStyle());
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent [Switch]: the node has no icon 1"));
    EXPECT_EQ(0u, one.onValueChangeCallback().Count());

    // With an empty creator installed the bar graph fails although its icon is there, so this
    // block fails at making the widget.
    vnFactory::InstallCreateBarGraphRow({});
    SG::TextEntry& entry = Add<SG::TextEntry>("347", "Name", 0);
    // For these kinds a failure gives no widget at all, not even an error row. The log line still
    // tells it from a skipped kind.
    SG::Base* none[] = {&Add<SG::BarGraph>("344", "Power", 1), &Add<SG::Web>("345", "Page", 0),
                        &Add<SG::TimerEditor>("346", "Timers", 0), &entry};
    for (SG::Base* child : none) EXPECT_EQ(nullptr, Make(*child)) << child->name;
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent [BarGraph]: "));
    // The text entry is logged under the name of its block, Input, and not under its type.
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent [Input]: "));
    // set before the failing icon step, and kept
    EXPECT_EQ(SG::EComponentGuiViewMode::KeepOpened, entry.viewMode);
    SG::Tuner& tuner = Add<SG::Tuner>("348", "Level", 3); // icons 0, 1 and 3 are read
    // Three icons are the indexes 0 to 2, so the block gets past 0 and 1 and fails at index 3. For
    // a tuner the result is an error row again.
    EXPECT_NE(nullptr, dynamic_cast<kplIGui3dTavErrorRowProController*>(Make(tuner)));
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent [Tuner]: the node has no icon 3"));
    EXPECT_TRUE(controller->mvcList().empty());
}

TEST_F(MapTemplateChildrenTest, ThePopUpsChildrenAreListedApartAndEveryWidgetIsInIconStyle) {
    Make(Add<SG::Switch>("350", "Hall", 2), true);
    EXPECT_TRUE(controller->mvcList().empty());
    ASSERT_EQ(1u, controller->mvcPopupList().size());
    // The second child goes to the other list and the first list must not grow, so the flag counts
    // for each call and is not remembered.
    Make(Add<SG::Pulse>("351", "Bell", 2), false);
    EXPECT_EQ(1u, controller->mvcList().size());
    EXPECT_EQ(1u, controller->mvcPopupList().size());
    for (kplIGui3dBaseController* w : made) EXPECT_EQ(kplGui3dItemEVisualStyle::IconStyle, w->item()->eVisualStyle());
}

TEST_F(MapTemplateChildrenTest, AShutterUsesThreeOfFiveIconsAndShowsTheCentreButForCloseAndOpen) {
    struct Case {
        int value;
        EShutterState state;
    };
    // Close is 1 and open is 3, the two outer positions. The value 2 stands for the rest, which
    // falls to the centre.
    const Case cases[] = {{1, EShutterState::left}, {2, EShutterState::center}, {3, EShutterState::right}};
    for (const Case& k : cases) {
        SG::Shutter& blind = Add<SG::Shutter>("36" + std::to_string(k.value), "Blind", 5);
        // The value is set before the row is made, so the test covers the state a new row starts
        // with and not a later change.
        blind.SetValue(scene_test::MakeFrame(static_cast<std::uint32_t>(std::stoul(blind.reference)), Scope::Response,
                                             static_cast<std::uint8_t>(k.value)));
        auto* row = dynamic_cast<kplIGui3dTavRowShutterProController*>(Make(blind));
        ASSERT_NE(nullptr, row) << k.value;
        EXPECT_EQ(k.state, row->GetValueAsEnum()) << k.value;
    }
    // a shutter that has had no command yet selects the centre too
    EXPECT_EQ(EShutterState::center, vnContainerChildren::ShutterState(SG::EShutterValue{}));
}

TEST_F(MapTemplateChildrenTest, ADimmerWithoutItsSliderIsAPlainRowOnThePlainController) {
    SG::Dimmer& dimmer = Add<SG::Dimmer>("370", "Lamp", 2);
    // The power node is set and the slider is not, so the fallback depends on the slider. The list
    // view treats such a dimmer in the same way.
    dimmer.power = &Add<SG::Switch>("371", "Lamp power", 2);
    kplIGui3dBaseController* w = Make(dimmer);
    ASSERT_NE(nullptr, dynamic_cast<kplGui3dTavRowProController*>(w));
    ASSERT_EQ(1u, controller->mvcList().size());
    EXPECT_NE(nullptr, dynamic_cast<unknownMVController*>(controller->mvcList()[0].get()));
}

TEST_F(MapTemplateChildrenTest, ATunerShowsItsNodesValue) {
    SG::Tuner& tuner = Add<SG::Tuner>("372", "Level", 4);
    tuner.min = 0;
    tuner.max = 40;
    tuner.step = 0.5f;
    tuner.digits = 1;
    // 21.5 lies on a step, 43 times 0.5, and is exact in a float, so the double read back from the
    // row can be compared for equality.
    tuner.SetValue(21.5f);
    auto* row = dynamic_cast<kplIGui3dTavRowTunerProController*>(Make(tuner));
    ASSERT_NE(nullptr, row);
    EXPECT_DOUBLE_EQ(21.5, row->GetValue());
    EXPECT_EQ(-1.5f, row->zHeigthNumericPad());
    // On a map template the tuner row is in map style, while the list view keeps the same kind out
    // of it.
    EXPECT_TRUE(row->baseItemRow()->isMapStyle());
}

TEST_F(MapTemplateChildrenTest, InAMapStyleSceneALabelsTextScaleIsFifteenHundredOverTheCanvasHeight) {
    scene.isGuiMapStyle = true;
    scene.canvas.h = 1080;
    // The factor multiplies the base scale: 1500 / 1080 is about 1.389 for 1 and about 2.778 for
    // 2.
    for (float scale : {1.0f, 2.0f}) {
        SG::Label& label = Add<SG::Label>("380", "Kitchen", 0);
        label.scaleFactor = scale;
        auto* widget = dynamic_cast<kplIGui3dTavLabelProController*>(Make(label));
        ASSERT_NE(nullptr, widget);
        EXPECT_NEAR(scale * 1500.0f / 1080.0f, widget->textScaleFactor(), 1e-5) << scale;
        // The number matches the container's height of 100 from Template, and not the scene's
        // canvas height of 1080 that the text scale uses.
        EXPECT_FLOAT_EQ(100, widget->mapHSize());
        EXPECT_TRUE(widget->isInMapTemplate());
    }
    EXPECT_TRUE(controller->mvcList().empty()); // a label has no controller
}

} // namespace
