/*
 * Checks how a GUI item keeps its collider, mesh, selectable and scene object in step, and which
 * events it raises, in which order, when a setter, Show, Term or an alignment call changes it. The
 * fixture subscribes lambdas to an item's events and appends a text line for each event received,
 * so a test drives the item and then compares the log and the resulting state. Subscribing after
 * the preparing calls, or clearing the log between phases, keeps earlier events out of the
 * comparison. Later tests follow selection records, drag and gesture handlers and placement on the
 * screen, the last through small camera controllers put into the GUI system's global fields.
 */
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "toolkit/core/kplSystem.h"

#include <string>
#include <vector>

using engine::Vector3;
using toolkit_test::TestWidget;

namespace {

class ItemTest : public toolkit_test::ToolkitTest {
protected:
    // Records every event of an item as a line, in order.
    void Record(kplGui3dItem& item) {
        // The event carries the previous layer alone. The new one is read from the object, so the
        // line also shows that the change was made before the event.
        item.onLayerChangedCallback() += [this](engine::SceneObject* o, int prev) {
            log.push_back("layer " + std::to_string(prev) + "->" + std::to_string(o->layer()));
        };
        // The callback receives the new size first and the previous one second, while the line
        // prints them as previous->new.
        item.onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3 n, Vector3 p) {
            log.push_back("size " + std::to_string(p.x) + "->" + std::to_string(n.x));
        };
        // The object's own active flag is read at the moment of the call, which lets a test tell
        // an event raised before the switch from one raised after it.
        item.onWillbeDeactivatedCallback() += [this](kplIGui3dItem* i) {
            log.push_back(std::string("willDeactivate active=") + (i->gameObject()->active() ? "1" : "0"));
        };
        item.onActiveCallback() += [this](kplIGui3dItem* i) {
            log.push_back(std::string("active active=") + (i->gameObject()->active() ? "1" : "0"));
        };
        // std::to_string prints six decimals, so 0.5 is expected as "0.500000" in the logs below.
        item.onTransparencyCallback() += [this](float t) { log.push_back("transparency " + std::to_string(t)); };
        item.onInteractiveCallback() +=
            [this](bool v) { log.push_back(std::string("interactive ") + (v ? "1" : "0")); };
        item.onShowStartCallback() += [this](bool b) { log.push_back(std::string("showStart ") + (b ? "1" : "0")); };
        item.onShowEndCallback() += [this](bool b) { log.push_back(std::string("showEnd ") + (b ? "1" : "0")); };
        item.onScreenChangedCallback() += [this](float w, float h) {
            log.push_back("screen " + std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)));
        };
    }
    std::vector<std::string> log;
};

} // namespace

TEST_F(ItemTest, InitMakesATriggerHangingRightAndDownWithItsMeshAndSelectable) {
    TestWidget w("row", {2, 0.5f, 0.1f});
    kplGui3dItem& item = w.it();
    EXPECT_TRUE(w.collider->isTrigger());
    // The item's origin is its top-left corner, so the centre lies half the width to the right and
    // half the height down: 2 / 2 = 1 and -0.5 / 2 = -0.25. The z is the full depth of 0.1, not
    // half of it.
    EXPECT_EQ(w.collider->center(), Vector3(1, -0.25f, 0.1f));
    EXPECT_EQ(item.size(), Vector3(2, 0.5f, 0.1f));
    EXPECT_EQ(item.controller(), &w);
    EXPECT_EQ(item.eVisualStyle(), kplGui3dItem::EVisualStyle::RowStyle);
    ASSERT_NE(item.selectable(), nullptr);
    EXPECT_TRUE(item.selectable()->parentNotify());
    ASSERT_NE(item.selectionCallbacks(), nullptr);
    EXPECT_EQ(item.selectionCallbacks()->gameObject(), w.obj);
    // the mesh was built at the collider's size, from the top-left origin
    auto mesh = item.mesh()->mesh();
    ASSERT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->vertices()[0], Vector3(0, 0, 0));
    // The last vertex is the bottom-right corner. The mesh is flat, so the depth of 0.1 does not
    // appear in it.
    EXPECT_EQ(mesh->vertices()[3], Vector3(2, -0.5f, 0));
    // the mesh draws with its own copy of the skin's plain material
    auto* renderer = w.obj->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_NE(renderer->sharedMaterial(), kpl::Stage::Gui::System::skin()->rgbaUvMaterial());
    EXPECT_EQ(item.mesh()->texture(), nullptr);
    // the world box lies right of and below the origin; its centre's z is the full depth
    w.obj->transform().set_position({-1, 1, 0});
    // The box centre is (-1 + 1, 1 - 0.25, 0 + 0.1) = (0, 0.75, 0.1) and the half size is (1,
    // 0.25, 0.05), which gives these two corners.
    EXPECT_EQ(item.bounds().min(), Vector3(-1, 0.5f, 0.05f));
    EXPECT_EQ(item.bounds().max(), Vector3(1, 1, 0.15f));
}

TEST_F(ItemTest, SizeChangeMovesTheColliderRebuildsTheMeshThenRaises) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    // The handler copies the collider centre and the mesh corner while the event is being raised.
    // Reading them after set_size returns would not prove that both were updated before the event.
    Vector3 seenCollider, seenMesh;
    item.onSizeChangedCallback() += [&](kplIGui3dItem* i, Vector3 n, Vector3 p) {
        EXPECT_EQ(i, &item);
        EXPECT_EQ(n, Vector3(3, 2, 0));
        EXPECT_EQ(p, Vector3(1, 1, 0));
        seenCollider = w.collider->center();
        seenMesh = item.mesh()->mesh()->vertices()[3];
    };
    Record(item);
    item.set_size({3, 2, 0});
    EXPECT_EQ(seenCollider, Vector3(1.5f, -1, 0));
    EXPECT_EQ(seenMesh, Vector3(3, -2, 0));
    EXPECT_EQ(w.collider->size(), Vector3(3, 2, 0));
    EXPECT_EQ(item.mesh()->size(), Vector3(3, 2, 0));

    // the same size (within the engine's vector equality) raises nothing and does not rebuild
    log.clear();
    // The version tells whether the geometry was built again, which comparing the vertices could
    // not show, since a rebuild at the same size gives equal vertices.
    const auto version = item.mesh()->mesh()->version();
    item.set_size({3, 2.000001f, 0});
    item.set_size({3, 2, 0});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(item.mesh()->mesh()->version(), version);
}

TEST_F(ItemTest, UnchangedValuesRaiseNothing) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    // Each setter below is given the value that the item already has, so any line in the log means
    // a missing comparison with the current value.
    Record(item);
    item.set_layer(item.layer());
    item.set_transparency(item.transparency());
    item.set_isActive(true);
    item.set_isInteractive(true);
    item.set_size(item.size());
    EXPECT_TRUE(log.empty());

    item.set_layer(30);
    item.set_layer(30);
    item.set_transparency(0.5f);
    item.set_transparency(0.5f);
    item.set_isInteractive(false);
    item.set_isInteractive(false);
    item.set_layer(40); // refused by the engine: no change, no event
    // Seven calls leave three lines: the repeats and the refused layer add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"layer 0->30", "transparency 0.500000", "interactive 0"}));
    EXPECT_EQ(item.mesh()->transparency(), 0.5f);
    EXPECT_EQ(item.layer(), 30);
}

TEST_F(ItemTest, LayerChangeLeavesChildrenAlone) {
    TestWidget w;
    auto* child = engine::SceneObject::Create("child", w.obj);
    // The child gets a layer of its own, different from the parent's old and new ones, so a change
    // passed down the hierarchy would show.
    child->set_layer(5);
    w.it().set_layer(31);
    EXPECT_EQ(w.obj->layer(), 31);
    EXPECT_EQ(child->layer(), 5);
}

TEST_F(ItemTest, DeactivationIsAnnouncedBeforeAndActivationAfter) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    Record(item);
    item.set_isActive(false);
    item.set_isActive(false);
    item.set_isActive(true);
    // Handlers of both events find the object active: the first still active, the second already
    // active. The repeated set_isActive(false) adds no line.
    EXPECT_EQ(log, (std::vector<std::string>{"willDeactivate active=1", "active active=1"}));
    EXPECT_TRUE(item.isActiveInHierarchy());

    // inside an inactive parent the own flag is what the item reports
    auto* parent = engine::SceneObject::Create("parent");
    w.obj->transform().SetParent(&parent->transform(), false);
    // This switches off the parent alone. The item's own flag stays on, so isActive and
    // isActiveInHierarchy now differ.
    parent->set_active(false);
    EXPECT_TRUE(item.isActive());
    EXPECT_FALSE(item.isActiveInHierarchy());
}

TEST_F(ItemTest, InteractivityNeedsBothColliderAndSelectable) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    Record(item);
    // Switching the collider off directly bypasses the item, so no event is raised, yet
    // isInteractive follows because it needs both parts enabled.
    w.collider->set_enabled(false);
    EXPECT_FALSE(item.isInteractive());
    item.set_isInteractive(true); // only the collider was off
    EXPECT_TRUE(w.collider->enabled());
    EXPECT_TRUE(item.selectable()->enabled());
    item.set_isInteractive(false);
    EXPECT_FALSE(w.collider->enabled());
    EXPECT_FALSE(item.selectable()->enabled());
    // Turning interactivity on raises one event although the selectable was already enabled. The
    // event stands for the combined state, not for each part.
    EXPECT_EQ(log, (std::vector<std::string>{"interactive 1", "interactive 0"}));
    // a non-interactive item still reports its true box, and stays non-interactive
    EXPECT_EQ(item.bounds().size(), Vector3(1, 1, 0));
    EXPECT_FALSE(w.collider->enabled());
}

TEST_F(ItemTest, NonAnimatedShowRaisesBothEventsEvenWhenAlreadyInState) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    Record(item);
    item.Show(true, false, 0, false);
    // The item was active already, so no "active" line appears, but both show events are raised
    // all the same.
    EXPECT_EQ(log, (std::vector<std::string>{"showStart 1", "showEnd 1"}));
    log.clear();
    item.Show(false, false, 0, false);
    // The object is switched off after showEnd, so handlers of both show events still find it
    // active.
    EXPECT_EQ(log, (std::vector<std::string>{"showStart 0", "showEnd 0", "willDeactivate active=1"}));
    EXPECT_FALSE(item.isActive());
}

TEST_F(ItemTest, AnimatedShowOfAnItemAlreadyInStateOnlySetsTransparency) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    // The transparency setter raises nothing for an unchanged value, so the item starts at 0.3 to
    // make the change to 0 visible.
    item.set_transparency(0.3f);
    Record(item);
    item.Show(true, true, 0, false);
    // An item that is already shown gets the final transparency at once, with no fade and no show
    // events.
    EXPECT_EQ(log, (std::vector<std::string>{"transparency 0.000000"}));
    item.set_isActive(false);
    log.clear();
    item.Show(false, true, 0, true);
    // Hiding an inactive item works the same way: the transparency goes from 0 to 1 and the item
    // stays inactive.
    EXPECT_EQ(log, (std::vector<std::string>{"transparency 1.000000"}));
    EXPECT_FALSE(item.isActive());
}

TEST_F(ItemTest, ScreenChangesReachTheItemUntilTerm) {
    engine::Screen::SetSize(1080, 1920);
    TestWidget w;
    kplGui3dItem& item = w.it();
    Record(item);
    // The static callback is raised by hand. The item's handler turns it into its own event with
    // the current screen width and height.
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    EXPECT_EQ(log, (std::vector<std::string>{"screen 1080x1920"}));

    log.clear();
    // Term has to take the item's handler off the static callback, which outlives the item, and
    // silence the item's own events, so the setters called below leave the log empty.
    item.Term();
    kpl::Stage::kplSystem::onScreenChangedCallback()();
    item.set_transparency(0.7f);
    item.set_isActive(false);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(kpl::Stage::kplSystem::onScreenChangedCallback().Empty());
    // the mesh gave up its geometry and material; the object and its components stay
    EXPECT_NE(w.obj->GetComponent<engine::MeshRenderer>(), nullptr);
    // The renderer component remains but no longer refers to the material copy that the item's
    // mesh used.
    EXPECT_EQ(w.obj->GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);
    item.Term(); // twice is harmless
    // The screen size is shared static state, so it is put back for the tests that follow.
    engine::Screen::Reset();
}

TEST_F(ItemTest, AnItemDroppedWithoutTermLeavesNoHandlers) {
    { TestWidget w; }
    // The widget was destroyed at the end of its block. The static callback lives on, so a handler
    // left in it would be called for an item that no longer exists.
    EXPECT_TRUE(kpl::Stage::kplSystem::onScreenChangedCallback().Empty());
    kpl::Stage::kplSystem::onScreenChangedCallback()(); // nothing left to call
}

TEST_F(ItemTest, SelectionRecordsReachTheCallbacksAndTheParentSelectable) {
    TestWidget parent("parent");
    TestWidget child("child");
    // The two are linked after both items were set up, so the notification has to work for a
    // parent that was attached later.
    child.obj->transform().SetParent(&parent.obj->transform(), false);
    int parentHeard = 0;
    parent.it().selectable()->onChildrenNotify() +=
        [&](const kplSelectionManager::SelectionDataPtr&) { ++parentHeard; };
    auto data = std::make_shared<kplSelectionManager::SelectionData>();
    data->eState = kplSelectionManager::EState::Down;
    child.it().selectable()->kplOnSelctionManager(data);
    // The record is parsed by the child's own callbacks alone. The parent hears of it through its
    // selectable's onChildrenNotify, not through its selection callbacks.
    EXPECT_EQ(child.it().selectionCallbacks()->parsedCount(), 1);
    EXPECT_EQ(parent.it().selectionCallbacks()->parsedCount(), 0);
    EXPECT_EQ(parentHeard, 1);
}

TEST_F(ItemTest, DragAndGestureSwitchesAttachTheirHandlersOnce) {
    TestWidget w;
    kplGui3dItem& item = w.it();
    auto* cb = item.selectionCallbacks();
    // The flags say which axes may move, while lockX and lockY say the opposite. The choice is
    // kept while dragging is off and given to the tracker once it is created.
    item.SetDragAxes(false, true, true); // before dragging is on: x locked
    item.set_isDraggable(true);
    // Switching on twice must not attach the handlers twice, or each drag step would be applied
    // two times. The counts below stay at 1.
    item.set_isDraggable(true);
    EXPECT_EQ(cb->onDragStartCallback().Count(), 1u);
    EXPECT_EQ(cb->onDragCallback().Count(), 1u);
    EXPECT_EQ(cb->onDragEndCallback().Count(), 1u);
    ASSERT_NE(item.dragInfo(), nullptr);
    // dragInfo() returns a base type, and the cast reaches the lock flags of the tracker behind
    // it. The pointer is not used after dragging is switched off, when dragInfo() becomes null.
    auto* tracker = static_cast<kplDraggableCallbacks*>(item.dragInfo());
    EXPECT_TRUE(tracker->lockX());
    EXPECT_FALSE(tracker->lockY());
    item.SetDragAxes(true, false, true); // updates the live tracker
    EXPECT_FALSE(tracker->lockX());
    EXPECT_TRUE(tracker->lockY());
    item.set_isDraggable(false);
    EXPECT_FALSE(item.isDraggable());
    EXPECT_EQ(item.dragInfo(), nullptr);
    EXPECT_TRUE(cb->onDragCallback().Empty());

    item.set_isGesturable(true);
    // The gesture switch follows the same rule as dragging: a repeated call adds no second set of
    // handlers, and switching off removes them.
    item.set_isGesturable(true);
    EXPECT_EQ(cb->onDownCallback().Count(), 1u);
    EXPECT_EQ(cb->onUpCallback().Count(), 1u);
    EXPECT_EQ(cb->onMoveCallback().Count(), 1u);
    item.set_isGesturable(false);
    EXPECT_TRUE(cb->onDownCallback().Empty());
}

namespace {
// A fixed view from -1 to 1 in both directions with no engine camera behind it. This is enough for
// MoveInsideScreen, which works here from the view's limits alone.
class FakeMainCamera final : public kplIGui3dOrthogonalCameraProController {
public:
    engine::Camera* camera() const override { return nullptr; }
    engine::Vector3 worldViewMin() const override { return {-1, -1, 0}; }
    engine::Vector3 worldViewMax() const override { return {1, 1, 0}; }
    engine::Vector3 worldViewDelta() const override { return {2, 2, 0}; }
    // The view is 2 units wide over 64 pixels, so a pixel is 0.03125 units.
    engine::Vector2 pixelSize() const override { return {2.0f / 64, 2.0f / 64}; }
    kplIGui3dImageProController* background() const override { return nullptr; }
    void Update() override {}
};
} // namespace

TEST_F(ItemTest, MoveInsideScreenShiftsTheLeastAndTheRightAndBottomEdgesWin) {
    FakeMainCamera main;
    kpl::Stage::Gui::System::fields().m_mainCamera = {&main, nullptr};
    // The item hangs right and down from its position, so its right edge is x + width and its
    // bottom edge is y - height. In the second case 0.8 + 0.5 = 1.3 lies 0.3 past the edge at 1,
    // which moves x to 0.5. In the last one the right edge has to be at 1, so x = 1 - 3 = -2, and
    // the bottom at -1, so y = -1 + 3 = 2. The left and top edges then stay outside.
    struct Case {
        Vector3 size;
        Vector3 position;
        Vector3 expected;
    } cases[] = {
        {{0.5f, 0.5f, 0}, {0, 0, 0.5f}, {0, 0, 0.5f}},     // inside: stays
        {{0.5f, 0.5f, 0}, {0.8f, 0, 0}, {0.5f, 0, 0}},     // over the right edge
        {{0.5f, 0.5f, 0}, {-1.2f, 1.3f, 0}, {-1, 1, 0}},   // over the left and top edges
        {{0.5f, 0.5f, 0}, {0, -0.8f, 0}, {0, -0.5f, 0}},   // below the bottom edge
        {{3, 3, 0}, {-1.5f, 1.5f, 0}, {-2, -1 + 3.0f, 0}}, // larger than the view: right and bottom win
    };
    for (const auto& c : cases) {
        // A new item for each case keeps one case's shift from affecting the next.
        TestWidget w("w", c.size);
        w.obj->transform().set_position(c.position);
        w.it().MoveInsideScreen();
        EXPECT_EQ(w.obj->transform().position(), c.expected)
            << c.position.x << "," << c.position.y << " size " << c.size.x;
    }
}

namespace {
// The main camera over a real engine camera: 64 x 64 pixels, orthographic size 1.
class CameraController final : public kplIGui3dOrthogonalCameraProController {
public:
    // The camera is held as a plain pointer and is not owned. The world's scene object created in
    // the test keeps it.
    explicit CameraController(engine::Camera* c) : cam(c) {}
    engine::Camera* camera() const override { return cam; }
    // These limits are written out, not read from the camera, so they have to match it:
    // orthographic size 1 is the half height, and a square screen gives the same half width.
    engine::Vector3 worldViewMin() const override { return {-1, -1, 0}; }
    engine::Vector3 worldViewMax() const override { return {1, 1, 0}; }
    engine::Vector3 worldViewDelta() const override { return {2, 2, 0}; }
    engine::Vector2 pixelSize() const override { return {2.0f / 64, 2.0f / 64}; }
    kplIGui3dImageProController* background() const override { return nullptr; }
    void Update() override {}
    engine::Camera* cam;
};
} // namespace

TEST_F(ItemTest, AlignToScreenPlacesTheBoundsAndKeepsAnInactiveItemInactive) {
    // The screen has to be square at 64 x 64 pixels, or the camera's aspect would no longer agree
    // with the limits that CameraController reports.
    engine::Screen::SetSize(64, 64);
    auto* camObj = engine::SceneObject::Create("_mainCamera");
    camObj->transform().set_position({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->set_orthographic(true);
    cam->set_orthographicSize(1);
    CameraController main(cam);
    kpl::Stage::Gui::System::fields().m_mainCamera = {&main, cam};

    // The half-unit item has its origin at the top left. BottomRight gives x = 1 - 0.5 = 0.5 and y
    // = -1 + 0.5 = -0.5, and Center gives (-0.25, 0.25). Top sets y alone, so x keeps its 0.1. The
    // depth of 0.5 is kept in every mode.
    struct Case {
        kplAlignUtility::EMode mode;
        Vector3 expected;
    } cases[] = {
        {kplAlignUtility::EMode::TopLeft, {-1, 1, 0.5f}},
        {kplAlignUtility::EMode::BottomRight, {0.5f, -0.5f, 0.5f}},
        {kplAlignUtility::EMode::Center, {-0.25f, 0.25f, 0.5f}},
        {kplAlignUtility::EMode::Top, {0.1f, 1, 0.5f}},
    };
    for (const auto& c : cases) {
        TestWidget w("aligned", {0.5f, 0.5f, 0});
        w.obj->transform().set_position({0.1f, 0.2f, 0.5f});
        w.it().AlignToScreen(c.mode);
        const Vector3 p = w.obj->transform().position();
        // The comparison allows a small error, as the placement is computed in floating point.
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << ToString(c.mode);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << ToString(c.mode);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << ToString(c.mode);
    }

    TestWidget hidden("hidden", {0.5f, 0.5f, 0});
    // The item is hidden before Record subscribes, so this deactivation is not part of the log.
    hidden.it().set_isActive(false);
    Record(hidden.it());
    hidden.it().AlignToScreen(kplAlignUtility::EMode::TopLeft);
    // The item is switched on for the alignment and off again afterwards, and both switches go
    // through the ordinary events. Handlers therefore see a short activation even though the item
    // ends up hidden as before.
    EXPECT_EQ(log, (std::vector<std::string>{"active active=1", "willDeactivate active=1"}));
    EXPECT_FALSE(hidden.it().isActive());
    engine::Screen::Reset();
}
