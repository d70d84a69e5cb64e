// The pointer road on scripted input and the fake clock: the HID manager, the selection
// manager's capture, the selection callbacks' click, long-press and drag rules, swipes,
// the drag tracker, the screen watcher and the keyboard manager.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "platform/Utf8.h"
#include "tests/support/testing/FakeTouchScreenKeyboard.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplGuiViewport.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplKeyboardManager.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionManager.h"
#include "toolkit/core/kplSystem.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using kpl::Stage::kplSystem;
using Strings = std::vector<std::string>;
using SD = kplSelectionManager::SelectionDataPtr;

// The screen is 200 x 100 pixels; the main GUI camera (orthographic size 1) shows
// 4 x 2 units, 50 pixels a unit, the world origin at pixel (100, 50). An item at the
// origin covers the pixels x 100..150, y 0..50.
class InputRoadTest : public toolkit_test::ToolkitTest {
protected:
    // Tests that loop over cases call SetUp and TearDown themselves around each case, on top of
    // the calls the test framework makes, so both have to bear being run twice in a row. The
    // static state of the system and the HID manager is cleared here, before Start creates their
    // components.
    void SetUp() override {
        ToolkitTest::SetUp();
        engine::Screen::SetSize(200, 100);
        engine::Input::Reset();
        kplSystem::ResetStatic();
        kplHIDManager::ResetStatic();
    }
    // Detaching needs the world, so it comes before the base class's TearDown. In a looping test
    // the framework calls this again after the last case has already torn down, which is why the
    // world pointer is tested first. The static state is reset last, when the scene's components
    // can no longer use it.
    void TearDown() override {
        if (world) engine::InputSystem::Detach(*world);
        tavtest::FakeTouchScreenKeyboard::Uninstall();
        ToolkitTest::TearDown();
        kplSystem::ResetStatic();
        kplHIDManager::ResetStatic();
        engine::Input::Reset();
        engine::Screen::Reset();
    }

    // The host (screen watcher, HID manager, keyboard manager) and the main camera with
    // its selection manager, in the order the GUI system adds them.
    void Start(bool desktop, const std::string& script = {}) {
        // The input mode is chosen before the kplSystem component exists, because once it has been
        // created the mode can no longer be switched freely; DesktopInputIsForcedBeforeCreation
        // shows which way still works.
        kplSystem::set_forceDesktopInput(desktop);
        host = engine::SceneObject::Create("host");
        watcher = host->AddComponent<kplSystem>();
        host->AddComponent<kplHIDManager>();
        keyboard = host->AddComponent<kplKeyboardManager>();
        auto* camObj = engine::SceneObject::Create("main camera");
        // Ten units in front of the items, which lie at z 0 unless a test moves them.
        camObj->transform().set_position({0, 0, -10});
        camera = camObj->AddComponent<engine::Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(1);
        // Higher than the depths 2, 3 and 5 that the camera test uses, so that test has to blind
        // this camera by its culling mask before the others get a say.
        camera->set_depth(10);
        manager = camObj->AddComponent<kplSelectionManager>();
        // An empty script is attached as well; tests without one drive the input through posted
        // events, the fake keyboard or the screen instead.
        engine::InputSystem::Attach(*world, std::make_shared<engine::InputScript>(engine::InputScript::Parse(script)));
    }

    // The default step of 0.125 s is exact in binary, so sums of frames carry no rounding: 4
    // frames are 0.5 s and 8 frames are 1 s. The first number on a script line is the frame it
    // plays in, counted from the first frame stepped after Start.
    void Frames(int n, double dt = 0.125) { world->StepFrames(n, clock, dt); }

    // Records the item's pointer events by name.
    void Record(kplGui3dItem& item, Strings& log, bool withMoves = false) {
        // The callbacks keep a reference to the log, so the log has to stay alive while frames are
        // stepped. Moves are left out unless asked for, which keeps the expected lists of the
        // click and drag tests down to the decisions taken.
        auto* cb = item.selectionCallbacks();
        auto add = [&log](const char* name) { return [&log, name](const SD&) { log.push_back(name); }; };
        cb->onFocusCallback() += add("focus");
        cb->onDownCallback() += add("down");
        cb->onLongDownCallback() += add("long down");
        if (withMoves) cb->onMoveCallback() += add("move");
        cb->onUpCallback() += add("up");
        cb->onDragStartCallback() += add("drag start");
        cb->onDragCallback() += add("drag");
        cb->onDragEndCallback() += add("drag end");
        cb->onClickedCallback() += add("clicked");
        cb->onLostClickCallback() += add("lost click");
        cb->onLostFocusCallback() += add("lost focus");
    }

    // Set by Start and not deleted by the tests: the scene holds these objects, so the pointers
    // are good only from Start to the matching TearDown.
    engine::SceneObject* host = nullptr;
    kplSystem* watcher = nullptr;
    kplKeyboardManager* keyboard = nullptr;
    engine::Camera* camera = nullptr;
    kplSelectionManager* manager = nullptr;
};

// In touch mode the mouse stands for the finger on a device without a touch screen (a
// desktop), and not where the device has one (its fingers come as touches).
TEST_F(InputRoadTest, TapAndClickGiveDownUpClickedInOrder) {
    struct Case {
        bool desktop;
        bool touchScreen;
        const char* script;
        bool clicked;
    };
    // Pixel (120, 30) lies inside the item at the origin. The last case is the negative one: on a
    // device with a touch screen, in touch mode, the mouse is ignored and the log stays empty.
    for (const Case& c : {Case{true, false, "2 click 120 30\n", true}, Case{false, false, "2 tap 120 30\n", true},
                          Case{false, false, "2 click 120 30\n", true}, Case{false, true, "2 tap 120 30\n", true},
                          Case{false, true, "2 click 120 30\n", false}}) {
        SCOPED_TRACE(std::string(c.script) + (c.desktop ? " desktop" : " touch") +
                     (c.touchScreen ? " with a touch screen" : ""));
        SetUp();
        engine::Input::set_touchSupported(c.touchScreen);
        Start(c.desktop, c.script);
        toolkit_test::TestWidget w("button");
        Strings log;
        Record(w.it(), log);
        Frames(4);
        EXPECT_EQ(log, c.clicked ? (Strings{"focus", "down", "up", "clicked"}) : Strings{});
        // After the release the pressed item moves from current to previous object, so a finished
        // click leaves no capture behind but can still be traced.
        EXPECT_EQ(manager->kplPreviousObject(), c.clicked ? w.obj : nullptr);
        EXPECT_EQ(manager->kplCurrentObject(), nullptr);
        EXPECT_FALSE(manager->kplIsUserInteracting());
        engine::Input::set_touchSupported(false);
        TearDown();
    }
}

// The button goes down in frame 2 and up in frame 12, 10 frames or 1.25 s later, well past the
// half second. The same hold is played with the long press on and off: on, it replaces the click;
// off, the length of the hold does not matter and the release is a click.
TEST_F(InputRoadTest, HoldGivesLongDownAtHalfASecondAndNoClick) {
    for (bool longDown : {true, false}) {
        SCOPED_TRACE(longDown);
        SetUp();
        Start(true, "2 mouse down 0 120 30\n12 mouse up 0 120 30\n");
        toolkit_test::TestWidget w("button");
        w.it().selectionCallbacks()->set_enableLongDown(longDown);
        Strings log;
        float downAt = -1, longAt = -1;
        Record(w.it(), log);
        // A second listener on the same event, added beside the one from Record, notes the engine
        // time at which the event arrives.
        w.it().selectionCallbacks()->onDownCallback() += [&](const SD&) { downAt = engine::Time::time(); };
        w.it().selectionCallbacks()->onLongDownCallback() += [&](const SD&) { longAt = engine::Time::time(); };
        Frames(14);
        if (longDown) {
            EXPECT_EQ(log, (Strings{"focus", "down", "long down", "up"}));
            // the first record that sees 0.5 s held, one frame after the threshold
            EXPECT_GE(longAt - downAt, 0.5f);
            // The upper bound is 0.75 s, or six frames, so a long press that waited for the
            // release at 1.25 s would fail here.
            EXPECT_LE(longAt - downAt, 0.5f + 2 * 0.125f);
        } else {
            EXPECT_EQ(log, (Strings{"focus", "down", "up", "clicked"}));
        }
        TearDown();
    }
}

// The distance is measured from the press at (110, 20): frame 3 is about 10 pixels away and gives
// only a move, frame 4 is about 31 away and gives the drag start and the first drag together. The
// release then gives a drag end and an up, with neither a click nor a lost click.
TEST_F(InputRoadTest, DragPastTheToleranceMovesAlongUnlockedAxesAndGivesNoClick) {
    Start(true,
          "2 mouse down 0 110 20\n"
          "3 mouse move 120 23\n" // 10 px: still inside the tolerance
          "4 mouse move 140 26\n" // 30 px: the press is a drag
          "5 mouse move 145 28\n"
          "6 mouse up 0 145 28\n");
    toolkit_test::TestWidget w("slider");
    // Draggable is what makes the object itself follow. The drag events do not depend on it: the
    // next test gets them from an item that has not been made draggable.
    w.it().set_isDraggable(true);
    w.it().SetDragAxes(true, false, false); // x only
    Strings log;
    Record(w.it(), log, true);
    Frames(7);
    EXPECT_EQ(log, (Strings{"focus", "down", "move", "move", "drag start", "drag", "move", "drag", "drag end", "up"}));
    // followed the pointer from where the drag started, 5 pixels (0.1 units) to the
    // right, and kept its y and z
    const engine::Vector3 p = w.obj->transform().position();
    EXPECT_NEAR(p.x, 0.1f, 1e-4f);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    EXPECT_NEAR(w.it().dragInfo()->GetDeltaPosition().x, 0.1f, 1e-4f);
}

// Two presses on the same item. The first drifts 14 pixels along each axis, about 20 in a straight
// line, and remains a click. The second is dragged away and let go over b, so it ends as a lost
// click.
TEST_F(InputRoadTest, SmallMovesStayAClickAndReleasingElsewhereLosesIt) {
    Start(true,
          "2 mouse down 0 110 20\n3 mouse move 124 34\n4 mouse up 0 124 34\n"   // 14 px: a click
          "6 mouse down 0 110 20\n7 mouse move 190 80\n8 mouse up 0 190 80\n"); // released on the other item
    toolkit_test::TestWidget a("a");
    toolkit_test::TestWidget b("b");
    b.obj->transform().set_position({1.6f, 0.8f, 0}); // pixels 180..200, 50..90
    Strings log, logB;
    Record(a.it(), log);
    Record(b.it(), logB);
    Frames(9);
    // Focus appears once only: the item still has it from the first press when the second one
    // starts.
    EXPECT_EQ(
        log, (Strings{"focus", "down", "up", "clicked", "down", "drag start", "drag", "drag end", "up", "lost click"}));
    EXPECT_TRUE(logB.empty()); // the capture keeps the press on the item it started on
}

// The clicks fall on a, b and b again. The focus moves only when a different item is pressed, so
// the third click brings no focus events, and a hears of its loss before b hears of its gain.
TEST_F(InputRoadTest, PressingAnotherItemTakesTheFocus) {
    Start(true, "2 click 120 30\n5 click 170 30\n8 click 170 30\n");
    toolkit_test::TestWidget a("a");
    toolkit_test::TestWidget b("b");
    b.obj->transform().set_position({1.2f, 0, 0}); // pixels 160..210
    Strings log;
    std::vector<std::pair<std::string, std::string>> records;
    // The manager's own records are taken beside the items' events to show the difference: the
    // manager sends Down, Up and LostFocus, while focus and clicked are worked out by the
    // selection callbacks and have no record here.
    manager->onSelectionManageCallBack() +=
        [&](const SD& d) { records.emplace_back(ToString(d->eState), d->objectOver ? d->objectOver->name() : "none"); };
    Record(a.it(), log);
    Record(b.it(), log);
    Frames(10);
    EXPECT_EQ(log, (Strings{"focus", "down", "up", "clicked", "lost focus", "focus", "down", "up", "clicked", "down",
                            "up", "clicked"}));
    EXPECT_EQ(records.size(), 7u); // a: Down, Up; LostFocus to a, b: Down, Up; b: Down, Up
    EXPECT_EQ(records[2].first, "LostFocus");
}

TEST_F(InputRoadTest, TheNearerOfTwoCamerasWins) {
    Start(true, "2 click 120 30\n");
    // Each camera sees exactly one layer, so which item is hit tells which camera found it.
    auto makeCam = [](const char* name, float depth, int layer) {
        auto* o = engine::SceneObject::Create(name);
        o->transform().set_position({0, 0, -10});
        auto* cam = o->AddComponent<engine::Camera>();
        cam->set_orthographic(true);
        cam->set_orthographicSize(1);
        cam->set_depth(depth);
        cam->set_cullingMask(1 << layer);
        return cam;
    };
    auto* back = makeCam("back camera", 2, 28);
    auto* middle = makeCam("middle camera", 3, 27);
    auto* front = makeCam("front camera", 5, 29);
    // Registered out of order on purpose. The manager keeps the list sorted by falling depth, 5,
    // 3, 2, and the search goes through it in that order.
    manager->kplRegisterViewport(back);
    manager->kplRegisterViewport(front);
    manager->kplRegisterViewport(middle);
    EXPECT_EQ(manager->registeredViewports(), (std::vector<engine::Camera*>{front, middle, back}));
    camera->set_cullingMask(1 << 20); // the manager's own camera sees neither
    toolkit_test::TestWidget farItem("far");
    farItem.obj->set_layer(28);
    // At z -5 the item is 5 units from the cameras and the near one is 10. Comparing hit distances
    // across cameras would pick the wrong item; the camera depth has to decide first.
    farItem.obj->transform().set_position({0, 0, -5}); // nearer to the cameras in space, but drawn below
    toolkit_test::TestWidget nearItem("near");
    nearItem.obj->set_layer(29);
    Strings farLog, nearLog;
    Record(farItem.it(), farLog);
    Record(nearItem.it(), nearLog);
    Frames(3);
    EXPECT_EQ(nearLog, (Strings{"focus", "down", "up", "clicked"}));
    EXPECT_TRUE(farLog.empty());

    engine::RaycastHit hit;
    // With the front camera off, the search goes on past the middle camera, whose layer 27 holds
    // no item, to the back one.
    front->sceneObject()->set_active(false); // an inactive camera is skipped
    ASSERT_TRUE(manager->kplGetFirstObjectUnderScreen({120, 30}, hit));
    EXPECT_EQ(hit.sceneObject(), farItem.obj);
    manager->kplUnRegisterViewport(back);
    EXPECT_FALSE(manager->kplGetFirstObjectUnderScreen({120, 30}, hit));
    // The hit still held the far item from the call before, so this shows that a miss clears the
    // result and does not leave an old collider for the caller to use.
    EXPECT_EQ(hit.collider, nullptr);
}

// The scripted pointer is moved to (5, 5) in frame 2, away from the item. Had it been read in that
// frame, it would have disturbed the press at (120, 30).
TEST_F(InputRoadTest, SyntheticEventsReplaceThePointerForTheFrame) {
    Start(true, "2 mouse move 5 5\n");
    toolkit_test::TestWidget w("lock");
    Strings log;
    Record(w.it(), log);
    Frames(1);
    // Both reports are queued between two frames and played within the next one: one touch that
    // begins, then no touch with the phase of a release. Together they make a whole click in a
    // single frame.
    manager->kplDispacthStatus(1, 0, {120, 30});
    manager->kplDispacthStatus(0, 3, {120, 30});
    Frames(1);
    EXPECT_EQ(log, (Strings{"focus", "down", "up", "clicked"}));
}

// The pressed object dies while the button is held. The release in frame 6 then belongs to no one:
// it must not reach the other item, and the click in frame 8 has to start afresh.
TEST_F(InputRoadTest, ADestroyedCaptureEndsTheInteraction) {
    Start(true, "2 mouse down 0 120 30\n6 mouse up 0 120 30\n8 click 170 30\n");
    // On the heap so that the helper can go in the middle of the test, together with the object it
    // wraps.
    auto* w = new toolkit_test::TestWidget("doomed");
    toolkit_test::TestWidget other("other");
    other.obj->transform().set_position({1.2f, 0, 0});
    Strings log;
    Record(other.it(), log);
    Frames(3);
    EXPECT_TRUE(manager->kplIsUserInteracting());
    EXPECT_EQ(manager->kplCurrentObject(), w->obj);
    engine::Destroy(w->obj);
    delete w;
    Frames(2); // the object goes at the end of the frame; the next one finds the capture dead
    EXPECT_FALSE(manager->kplIsUserInteracting());
    Frames(6);
    EXPECT_EQ(log, (Strings{"focus", "down", "up", "clicked"})); // the next press works as usual
}

TEST_F(InputRoadTest, BroadcastCallbacksReportDraggedReleasesByTheirSwitch) {
    for (bool lostClickIfDragged : {false, true}) {
        SCOPED_TRACE(lostClickIfDragged);
        SetUp();
        // The stroke runs from x 110 to 150 and stays on the background, which covers x 100 to
        // 200, so the release is over the object that was pressed. Only the switch decides whether
        // such a release counts as a click. The short click in frame 7 checks that the drag is
        // forgotten by the next press.
        Start(true, "2 mouse down 0 110 20\n3 mouse move 130 20\n4 mouse move 150 20\n5 mouse up 0 150 20\n"
                    "7 click 110 20\n");
        // A background bound to no item: a bare collider with a selectable.
        auto* obj = engine::SceneObject::Create("background");
        auto* collider = obj->AddComponent<engine::BoxCollider>();
        collider->set_isTrigger(true);
        collider->set_size({2, 2, 0});
        collider->set_center({1, -1, 0});
        auto* selectable = obj->AddComponent<kplSelectable>();
        // Callbacks without an item do not feed themselves; the selectable's broadcasts are passed
        // to them by hand below. The listener holds cb by reference, which is sound because the
        // TearDown at the end of the loop runs while cb is still in scope.
        kplSelectionCallbacks cb(nullptr, lostClickIfDragged);
        selectable->onSelectionCallBack() += [&cb](const SD& d) { cb.ParseBroadcast(d); };
        Strings log;
        auto add = [&log](const char* name) { return [&log, name](const SD&) { log.push_back(name); }; };
        cb.onDownCallback() += add("down");
        cb.onUpCallback() += add("up");
        cb.onDragStartCallback() += add("drag start");
        cb.onDragCallback() += add("drag");
        cb.onDragEndCallback() += add("drag end");
        cb.onClickedCallback() += add("clicked");
        cb.onLostClickCallback() += add("lost click");
        // Listened to, but absent from the expected list: callbacks that are bound to no item
        // report no focus.
        cb.onFocusCallback() += add("focus");
        Frames(9);
        // 20 pixels stay inside the tolerance; 40 start the drag
        EXPECT_EQ(log, (Strings{"down", "drag start", "drag", "drag end", "up",
                                lostClickIfDragged ? "lost click" : "clicked", "down", "up", "clicked"}));
        TearDown();
    }
}

// The parent gets the raw states, Down and Up, and not the derived click. The child's own callback
// runs before the parent is told.
TEST_F(InputRoadTest, ChildItemsTellTheirParent) {
    Start(true, "2 click 120 30\n");
    toolkit_test::TestWidget parent("parent", {0.1f, 0.1f, 0});
    parent.obj->transform().set_position({-1.5f, 0.9f, 0}); // far from the pointer
    toolkit_test::TestWidget child("child");
    // The second argument keeps the world position. Without it the child would move along with the
    // parent, to the far left of the screen, and the click would miss.
    child.obj->transform().SetParent(&parent.obj->transform(), true); // stays at the origin
    Strings log;
    child.it().selectionCallbacks()->onDownCallback() += [&](const SD&) { log.push_back("child down"); };
    parent.obj->GetComponent<kplSelectable>()->onChildrenNotify() +=
        [&](const SD& d) { log.push_back("parent told " + ToString(d->eState)); };
    Frames(3);
    EXPECT_EQ(log, (Strings{"child down", "parent told Down", "parent told Up"}));
}

TEST_F(InputRoadTest, SwipesAreRecognisedByDirection) {
    struct Case {
        const char* name;
        engine::Vector2 step; // per frame, four frames
        engine::Vector2 last; // extra last move
        int expected;         // -1: no report
    };
    // The step is taken four times, so the strokes are 100 pixels right, 100 up with 10 left at
    // the end, 100 left with 8 up, 80 down with 12 right, and 20 right. The larger axis names the
    // direction, and 20 pixels are too few for a swipe.
    const Case cases[] = {
        {"right", {25, 0}, {0, 0}, static_cast<int>(kplGestureCallbacks::EGesture::Right)},
        {"up then a little left", {0, 25}, {-10, 0}, static_cast<int>(kplGestureCallbacks::EGesture::Up)},
        {"left", {-25, 2}, {0, 0}, static_cast<int>(kplGestureCallbacks::EGesture::Left)},
        {"down", {3, -20}, {0, 0}, static_cast<int>(kplGestureCallbacks::EGesture::Down)},
        {"too short", {5, 0}, {0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::string script = "2 mouse down 0 125 60\n";
        engine::Vector2 p{125, 60};
        for (int i = 0; i < 4; ++i) {
            // The swipes right and up end off the screen, at x 225 and y 160. They still count,
            // since the item that was pressed keeps the pointer until the release.
            p = p + c.step;
            script += std::to_string(3 + i) + " mouse move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
        }
        p = p + c.last;
        // For cases without a last move this repeats the position of frame 6, so the release falls
        // in frame 8 for each case.
        script += "7 mouse move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
        script += "8 mouse up 0 " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
        Start(true, script);
        toolkit_test::TestWidget w("background", {2, 2, 0});
        w.obj->transform().set_position({0, 1, 0}); // pixels 100..200, 0..100
        w.it().set_isGesturable(true);
        std::vector<int> reports;
        engine::Vector3 direction;
        w.it().onGestureCallback() += [&](kplGestureCallbacks* sender, kplGestureCallbacks::EGesture g) {
            // Collected in a list and not in a single value, so that a stroke reported twice would
            // fail too.
            reports.push_back(static_cast<int>(g));
            direction = sender->direction();
        };
        Frames(9);
        if (c.expected < 0) {
            EXPECT_TRUE(reports.empty());
        } else {
            EXPECT_EQ(reports, (std::vector<int>{c.expected}));
        }
        if (c.expected == static_cast<int>(kplGestureCallbacks::EGesture::Right)) {
            EXPECT_NEAR(direction.x, 2.0f, 1e-3f); // 100 pixels from the press, in world units
            EXPECT_NEAR(direction.y, 0.0f, 1e-3f);
        }
        TearDown();
    }
}

// Two equal strokes of 40 pixels to the right, long enough to be swipes. The first is invalidated
// after its move in frame 3, before the release in frame 4; the second shows that this holds for
// the running stroke only.
TEST_F(InputRoadTest, AnInvalidatedStrokeIsNotReported) {
    Start(true, "2 mouse down 0 110 20\n3 mouse move 150 20\n4 mouse up 0 150 20\n"
                "6 mouse down 0 110 20\n7 mouse move 150 20\n8 mouse up 0 150 20\n");
    toolkit_test::TestWidget w("background");
    w.it().set_isGesturable(true);
    int reports = 0;
    w.it().onGestureCallback() += [&](kplGestureCallbacks*, kplGestureCallbacks::EGesture) { ++reports; };
    Frames(3);
    // Called between frames 3 and 4, while the button is still down.
    w.it().InvalidateGesture();
    Frames(2);
    EXPECT_EQ(reports, 0);
    Frames(5);
    EXPECT_EQ(reports, 1);
}

// One state is sampled after each frame. Frame 4 repeats the position of frame 3 and so counts as
// stationary, and in the frame of the release the count is already 0 while the phase says Ended.
TEST_F(InputRoadTest, HidManagerMergesTheMouseAndReportsIdle) {
    Start(true, "2 mouse down 0 10 10\n3 mouse move 20 10\n4 mouse move 20 10\n5 mouse up 0 20 10\n");
    std::vector<bool> idle;
    kplHIDManager::set_idleThreshold(1.0f);
    kplHIDManager::onIdleCallback() += [&](kplHIDManager*, bool isIdle) { idle.push_back(isIdle); };
    Strings phases;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        phases.push_back(std::to_string(kplHIDManager::touchCount()) + " " + ToString(kplHIDManager::phase()));
    }
    EXPECT_EQ(phases, (Strings{"0 Stationary", "1 Began", "1 Moved", "1 Stationary", "0 Ended"}));
    EXPECT_EQ(kplHIDManager::deltaPosition(), engine::Vector2(0, 0));
    Frames(10); // 1.25 s without a press
    // One entry although idleness went on after the threshold of 1 s was passed: the callback
    // reports changes, not each idle frame.
    EXPECT_EQ(idle, (std::vector<bool>{true}));
    // Posted directly, past the script, and taken up by the next frame. The press ends the idle
    // time at once.
    engine::Input::Post({engine::InputEvent::Kind::MouseDown, 0, {5, 5}});
    Frames(1);
    EXPECT_EQ(idle, (std::vector<bool>{true, false}));
}

// Identifiers come from the platform and need not start at 0 or be contiguous. They are kept as
// given, while their places in the array close up: once finger 7 lifts, finger 9 moves from index
// 1 to index 0.
TEST_F(InputRoadTest, HidManagerKeepsTheFingerIdentifiers) {
    Start(false, "2 touch began 7 10 10\n2 touch began 9 50 50\n4 touch ended 7 10 10\n");
    Frames(2);
    EXPECT_EQ(kplHIDManager::touchCount(), 2);
    EXPECT_EQ(kplHIDManager::touchIDs()[0], 7);
    EXPECT_EQ(kplHIDManager::touchIDs()[1], 9);
    Frames(3);
    EXPECT_EQ(kplHIDManager::touchCount(), 1);
    EXPECT_EQ(kplHIDManager::touchIDs()[0], 9);
    EXPECT_EQ(kplHIDManager::lastTouchIDs()[0], 0);
    // eleven fingers: ten are tracked
    for (int f = 20; f < 31; ++f)
        engine::Input::Post({engine::InputEvent::Kind::FingerDown, f, {static_cast<float>(f), 5}});
    Frames(1);
    // Finger 9 is still down, so twelve fingers touch the screen in all; the count stops at the
    // limit and does not run past the arrays.
    EXPECT_EQ(kplHIDManager::touchCount(), kplHIDManager::kTouchCountMax);
}

TEST_F(InputRoadTest, ASecondFingerPressesItsOwnItemAndEachLiftEndsOnlyItsOwnPress) {
    // finger 7 on a, finger 9 on b while 7 is held; 7 is lifted first
    Start(false, "2 touch began 7 120 30\n4 touch began 9 170 30\n6 touch ended 7 120 30\n"
                 "9 touch ended 9 170 30\n");
    toolkit_test::TestWidget a("a");
    toolkit_test::TestWidget b("b");
    b.obj->transform().set_position({1.2f, 0, 0}); // pixels 160..210
    Strings logA, logB;
    Record(a.it(), logA);
    Record(b.it(), logB);
    Frames(5);
    EXPECT_EQ(logA, (Strings{"focus", "down"}));
    EXPECT_EQ(logB, (Strings{"focus", "down"}));
    // The current object follows the first finger. The press of the second finger is tracked apart
    // from it, and it does not take the focus: a hears no lost focus, unlike when one pointer
    // presses one item after the other.
    EXPECT_EQ(manager->kplCurrentObject(), a.obj);
    Frames(2); // 7 gone, 9 still down: a is released, b is not pressed again
    EXPECT_EQ(logA, (Strings{"focus", "down", "up", "clicked"}));
    EXPECT_EQ(logB, (Strings{"focus", "down"}));
    // There is no current object now although finger 9 still holds b. Code that asks for the
    // current object therefore learns nothing about the second finger's press, which nevertheless
    // ends in its own click below.
    EXPECT_EQ(manager->kplCurrentObject(), nullptr);
    Frames(4);
    EXPECT_EQ(logB, (Strings{"focus", "down", "up", "clicked"}));
    EXPECT_EQ(logA, (Strings{"focus", "down", "up", "clicked"}));
}

TEST_F(InputRoadTest, RotationRaisesOneScreenEvent) {
    Start(true);
    int events = 0;
    kplSystem::onScreenChangedCallback() += [&] { ++events; };
    Frames(1);
    EXPECT_EQ(events, 1); // the first frame always reports
    Frames(2);
    EXPECT_EQ(events, 1);
    // Size and orientation change between the same two frames. They are noticed together in the
    // next frame and give a single event.
    engine::Screen::SetSize(100, 200);
    engine::Screen::set_orientation(engine::EScreenOrientation::Portrait);
    Frames(1);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(kplSystem::screenOrientation(), engine::EScreenOrientation::Portrait);
    EXPECT_FLOAT_EQ(kplSystem::aspect(), 0.5f);
    Frames(1);
    EXPECT_EQ(events, 2);
}

// The expected values fit a quarter of the chosen rate with 15 as the lower limit: 120 gives 30,
// 61 gives 15 after dropping the fraction, and 30 would give 7 but is held at 15. Regaining the
// focus brings back the chosen rate. No frame is stepped, so the change takes place in the focus
// notification itself.
TEST_F(InputRoadTest, FocusLossLowersTheFrameRate) {
    Start(true);
    struct Case {
        int frameRate;
        int unfocused;
    };
    for (const Case& c : {Case{60, 15}, Case{120, 30}, Case{30, 15}, Case{61, 15}}) {
        kplSystem::set_frameRate(c.frameRate);
        EXPECT_EQ(engine::Time::targetFrameRate(), c.frameRate);
        world->NotifyFocus(false);
        EXPECT_EQ(engine::Time::targetFrameRate(), c.unfocused) << c.frameRate;
        world->NotifyFocus(true);
        EXPECT_EQ(engine::Time::targetFrameRate(), c.frameRate);
    }
}

TEST_F(InputRoadTest, DesktopInputIsForcedBeforeCreation) {
    Start(true);
    EXPECT_FALSE(kplSystem::isTouch());
    // Clears the forced mode, so the component created next starts in touch mode, the default.
    kplSystem::ResetStatic();
    auto* other = engine::SceneObject::Create("touch host");
    other->AddComponent<kplSystem>();
    EXPECT_TRUE(kplSystem::isTouch());
    kplSystem::set_forceDesktopInput(true);
    EXPECT_FALSE(kplSystem::isTouch());
    // The switch works in one direction only once the component exists: forcing turns touch off,
    // but lifting the force does not turn it on again. Touch mode has to be settled before
    // creation.
    kplSystem::set_forceDesktopInput(false);
    EXPECT_FALSE(kplSystem::isTouch());
}

// A text field of the newer widget set as the keyboard manager sees it.
class FakeField final : public toolkit_test::TextFieldSettings {
public:
    // The listener captures this, so a field has to stay where it was built and outlive the edit.
    // Each action is stored with the text the field held at that moment, as in "TextChange ab"; an
    // empty text leaves a trailing blank.
    explicit FakeField(std::string text, bool withListener = true) : value(std::move(text)) {
        placeholder = "placeholder";
        if (withListener)
            listener += [this](kplIKeyboardManagerController*, kplKeyboardManagerControllerEKeybordAction a,
                               kplIGui3dTextProController* f) {
                actions.push_back(ToString(a) + " " + static_cast<FakeField*>(f)->value);
            };
        hasListener = withListener;
    }
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override { ++updates; }
    void ShowCursor(bool) override {}
    std::string textValue() const override { return value; }
    void set_textValue(const std::string& t) override { value = t; }
    // Null stands for a field that has no listener, which the keyboard manager has to be able to
    // meet.
    kplKeyboardManagerEvent* onKeyboardCallback() override { return hasListener ? &listener : nullptr; }

    std::string value;
    kplKeyboardManagerEvent listener;
    bool hasListener = true;
    Strings actions;
    int updates = 0;
};

// The GUI system's handler: a done or cancelled edit closes the keyboard.
void ListenAsGuiSystem(kplIKeyboardManagerController& km, Strings& log) {
    // The keyboard is closed from inside the manager's own callback. After a cancel this close
    // sends the field one more action, Done, which the manager's listeners do not hear. Both
    // references have to outlive the edit.
    km.onKeyboardCallback() += [&km, &log](kplIKeyboardManagerController*, kplKeyboardManagerControllerEKeybordAction a,
                                           kplIGui3dTextProController*) {
        log.push_back("manager " + ToString(a));
        if (a == kplKeyboardManagerControllerEKeybordAction::Done ||
            a == kplKeyboardManagerControllerEKeybordAction::Cancel)
            km.CloseKeyboard(false);
    };
}

TEST_F(InputRoadTest, DesktopTypingReachesTheField) {
    // Backspace comes in two forms in the same frame, as a key press and as a backspace character
    // in the text. Only one character may go for the pair: ab, then a, then nothing.
    Start(true, "3 text ab\n"
                "4 key press Backspace\n4 text \\b\n"
                "6 key press Backspace\n6 text \\b\n"
                "8 key press Return\n");
    tavtest::LogCapture logCapture;
    FakeField field("");
    Strings managerLog;
    ListenAsGuiSystem(*keyboard->kplController(), managerLog);
    Frames(1);
    // Opened after frame 1, so the field is being edited when the first text arrives in frame 3.
    // The two letters arrive together and give one change.
    keyboard->kplController()->OpenKeyboard(&field, false);
    Frames(9);
    EXPECT_EQ(field.actions, (Strings{"TextChange ab", "TextChange a", "TextChange ", "Done "}));
    EXPECT_EQ(managerLog, (Strings{"manager Done"}));
    EXPECT_EQ(keyboard->controller().textController(), nullptr);
    // What the user types must not turn up in the log.
    EXPECT_FALSE(logCapture.Contains("ab"));
}

// The emoji takes four bytes in UTF-8. Removing a single byte would leave three that no longer
// form a character, so deletion has to go back to the start of the code point.
TEST_F(InputRoadTest, DesktopBackspaceRemovesAWholeCodePoint) {
    Start(true,
          "3 text x\xF0\x9F\x98\x80\n" // x and an emoji (four bytes)
          "4 key press Backspace\n4 text \\b\n"
          "5 key press LeftArrow\n5 text y\n" // typing with an arrow held adds nothing
          "7 key press Escape\n");
    FakeField field("12");
    Strings managerLog;
    ListenAsGuiSystem(*keyboard->kplController(), managerLog);
    Frames(1);
    keyboard->kplController()->OpenKeyboard(&field, false);
    Frames(2);
    EXPECT_EQ(field.value, "12x\xF0\x9F\x98\x80");
    Frames(1);
    EXPECT_EQ(field.value, "12x");
    EXPECT_TRUE(platform::IsValidUtf8(field.value));
    Frames(4);
    // Escape restores the text of the start; the field hears Cancel, then the Done of the close
    EXPECT_EQ(field.value, "12");
    EXPECT_EQ(field.actions, (Strings{"TextChange 12x\xF0\x9F\x98\x80", "TextChange 12x", "Cancel 12", "Done 12"}));
    EXPECT_EQ(managerLog, (Strings{"manager Cancel"}));
}

// The callback gets the full text each time, not the key. The Backspace in frame 8 meets an empty
// text and gives no report, which is why five of them produce only four changes.
TEST_F(InputRoadTest, ClassicKeyboardOnTheDesktop) {
    Start(true, "2 text c\n"
                "3 key press Backspace\n3 text \\b\n"
                "4 text \xF0\x9F\x98\x80\n"
                "5 key press Backspace\n5 text \\b\n"
                "6 key press Backspace\n6 text \\b\n"
                "7 key press Backspace\n7 text \\b\n"
                "8 key press Backspace\n8 text \\b\n"
                "10 key press Return\n");
    Strings reports;
    kplSystem::OpenTouchScreenKeyboard(
        [&](kplSystem::EKeybordAction a, const std::string& t) { reports.push_back(ToString(a) + " " + t); }, "ab", "",
        engine::TouchScreenKeyboardType::Default, false, false, false, false);
    Frames(11);
    EXPECT_EQ(reports, (Strings{"Active abc", "Active ab", "Active ab\xF0\x9F\x98\x80", "Active ab", "Active a",
                                "Active ", "Done "}));
    EXPECT_FALSE(kplSystem::hasKeyboardClient());
}

// A touch screen without an on-screen keyboard (a desktop running the touch build): the
// keys typed edit the text and Return ends the edit, for the classic field and the
// manager's field alike, rather than the edit ending at once or the keys being lost.
TEST_F(InputRoadTest, WithoutAnOnScreenKeyboardTheKeysTypedEditTheText) {
    Start(false, "2 text 58\n"
                 "3 key press Return\n");
    Strings reports;
    // Both edits are open at once and the same keys reach both: the classic one grows from nothing
    // to 58, the field from 1 to 158.
    kplSystem::OpenTouchScreenKeyboard(
        [&](kplSystem::EKeybordAction a, const std::string& t) { reports.push_back(ToString(a) + " " + t); }, "", "",
        engine::TouchScreenKeyboardType::Default, true, false, false, false);
    FakeField field("1");
    keyboard->kplController()->OpenKeyboard(&field, false);
    Frames(5);
    EXPECT_EQ(reports, (Strings{"Active 58", "Done 58"}));
    EXPECT_FALSE(kplSystem::hasKeyboardClient());
    EXPECT_EQ(field.value, "158");
    EXPECT_EQ(field.actions.front(), "TextChange 158");
}

TEST_F(InputRoadTest, TouchKeyboardThroughTheFake) {
    // Installed before the keyboard is opened, so that the code finds an on-screen keyboard and
    // does not fall back to the typed keys.
    auto rec = tavtest::FakeTouchScreenKeyboard::Install();
    Start(false);
    tavtest::LogCapture logCapture;
    FakeField field("12");
    Strings managerLog;
    auto& km = *keyboard->kplController();
    // Set before opening, since the keyboard's options are checked as they stood when it was
    // opened.
    km.set_secure(true);
    ListenAsGuiSystem(km, managerLog);
    km.OpenKeyboard(&field, false);
    ASSERT_EQ(rec->opened.size(), 1u);
    auto k = rec->last();
    EXPECT_EQ(k->text(), "12");
    EXPECT_TRUE(k->options().secure);
    EXPECT_EQ(k->options().placeholder, "placeholder");
    k->Type("3");
    Frames(1);
    EXPECT_EQ(field.value, "123"); // in the same frame
    EXPECT_EQ(field.actions, (Strings{"TextChange 123"}));
    k->Type("secret");
    Frames(1);
    k->PressCancel();
    Frames(1);
    // Cancel goes back to the text at opening, 12, and not to the last step, 123, even though both
    // changes had already been written to the field.
    EXPECT_EQ(field.value, "12");
    EXPECT_EQ(field.actions, (Strings{"TextChange 123", "TextChange 123secret", "Cancel 12", "Done 12"}));
    EXPECT_EQ(managerLog, (Strings{"manager Cancel"}));
    EXPECT_FALSE(logCapture.Contains("secret"));
    // This line is expected in the log, so the check above cannot pass merely because nothing was
    // captured.
    EXPECT_TRUE(logCapture.Contains("_keyboard.wasCanceled"));

    // Another field while one is edited: the first one is done, the second reopens.
    FakeField a("A"), b("B");
    km.OpenKeyboard(&a, false);
    km.OpenKeyboard(&b, true);
    // Opening b ends the edit of a by itself, without a frame in between; a keeps its text and
    // hears Done, not Cancel.
    EXPECT_EQ(a.actions, (Strings{"Done A"}));
    EXPECT_EQ(rec->last()->text(), "B");
    rec->last()->PressDone();
    Frames(1);
    EXPECT_EQ(managerLog.back(), "manager Done");
    EXPECT_EQ(b.actions, (Strings{"Done B"}));
}

// A keyboard that the system closes counts as a cancel. The classic callback is handed the text as
// typed, abc, whereas the manager puts a field back to its starting text.
TEST_F(InputRoadTest, ClassicTouchKeyboardClosedBySystemIsCancelled) {
    auto rec = tavtest::FakeTouchScreenKeyboard::Install();
    Start(false);
    Strings reports;
    kplSystem::OpenTouchScreenKeyboard(
        [&](kplSystem::EKeybordAction a, const std::string& t) { reports.push_back(ToString(a) + " " + t); }, "ab",
        "name", engine::TouchScreenKeyboardType::Default, false, false, false, true);
    ASSERT_TRUE(rec->last());
    rec->last()->Type("c");
    Frames(2);
    rec->last()->CloseBySystem();
    Frames(2);
    EXPECT_EQ(reports, (Strings{"Active abc", "Cancel abc"}));
    EXPECT_FALSE(kplSystem::hasKeyboardClient());
}

// The main GUI camera as the GUI system publishes it.
struct MainCam final : kplIGui3dOrthogonalCameraProController {
    engine::Camera* cam;
    // The values below are constants that match the camera Start builds: 4 x 2 units around the
    // origin and 0.02 units a pixel. They do not follow the camera when it slides.
    explicit MainCam(engine::Camera* c) : cam(c) {}
    engine::Camera* camera() const override { return cam; }
    engine::Vector3 worldViewMin() const override { return {-2, -1, 0}; }
    engine::Vector3 worldViewMax() const override { return {2, 1, 0}; }
    engine::Vector3 worldViewDelta() const override { return {4, 2, 0}; }
    engine::Vector2 pixelSize() const override { return {0.02f, 0.02f}; }
    kplIGui3dImageProController* background() const override { return nullptr; }
    void Update() override {}
};

TEST_F(InputRoadTest, ClassicTouchKeyboardSlidesTheCameraToTheFieldAndBack) {
    auto rec = tavtest::FakeTouchScreenKeyboard::Install();
    Start(false);
    MainCam main(camera);
    // This points into a local object, so it is cleared again at the end of the test, before main
    // goes out of scope.
    kpl::Stage::Gui::System::fields().m_mainCamera = {&main, nullptr};
    // Stands in for the edited field by giving the world height of its top edge.
    kplSystem::SetEditedFieldTopHook([] { return std::optional<float>(-0.5f); });
    Frames(1);
    Strings reports;
    kplSystem::OpenTouchScreenKeyboard(
        [&](kplSystem::EKeybordAction a, const std::string& t) { reports.push_back(ToString(a) + " " + t); }, "", "",
        engine::TouchScreenKeyboardType::Default, false, false, false, false);
    Frames(3);
    // Three frames are 0.375 s. At an even speed the camera would be at about -0.49 by now, so the
    // bound of -0.9 holds only for a curve that starts fast.
    const float midway = camera->transform().position().y;
    EXPECT_LT(midway, -0.9f); // the ease moves fast at first
    Frames(8);                // past 1 s: at the field, its top edge a tenth of the screen below the top
    // The view is 2 units high, so a tenth of it is 0.2 and the top edge sits 0.8 above the
    // camera's centre. The field's top at -0.5 therefore puts the camera at -1.3.
    EXPECT_NEAR(camera->transform().position().y, -0.5f - 0.8f, 0.01f);
    EXPECT_NEAR(camera->transform().position().z, -10.0f, 1e-5f);
    rec->last()->PressCancel(); // the system's back action
    Frames(10);
    // The slide back takes place after the edit has ended: cancel is reported once, and the camera
    // still needs its frames to return to 0.
    EXPECT_EQ(reports, (Strings{"Cancel "}));
    EXPECT_NEAR(camera->transform().position().y, 0.0f, 0.01f);
    kpl::Stage::Gui::System::fields().m_mainCamera = {};
}

TEST_F(InputRoadTest, ViewportFollowsAWorldRectangle) {
    Start(true);
    MainCam main(camera);
    kpl::Stage::Gui::System::fields().m_mainCamera = {&main, nullptr};
    auto* o = engine::SceneObject::Create("list camera");
    auto* cam = o->AddComponent<engine::Camera>();
    cam->set_orthographic(true);
    auto* vp = o->AddComponent<kplGuiViewport>();
    // Layers wrap at 32, so 33 becomes layer 1, and the culling mask becomes 1 shifted by 1, which
    // is 2. The camera then sees just its own layer.
    vp->kplSetLayer(33);
    EXPECT_EQ(o->layer(), 1);
    EXPECT_EQ(cam->cullingMask(), 2);
    // The rectangle is turned into fractions of the main camera's view: x is (-1 + 2) / 4 = 0.25,
    // the width 2 / 4 = 0.5, the height 1 / 2 = 0.5. The orthographic size is half the world
    // height, 0.5, which keeps the scale equal to the main view's.
    vp->kplUpdateViewport({-1, -0.5f, 0}, {1, 0.5f, 0}, -5);
    EXPECT_FLOAT_EQ(cam->rect().x, 0.25f);
    EXPECT_FLOAT_EQ(cam->rect().y, 0.25f);
    EXPECT_FLOAT_EQ(cam->rect().width, 0.5f);
    EXPECT_FLOAT_EQ(cam->rect().height, 0.5f);
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 0.5f);
    EXPECT_NEAR(o->transform().position().z, -5, 1e-5f);
    // hanging over the top edge: cut at the top
    vp->kplUpdateViewport({-1, 0.5f, 0}, {1, 1.5f, 0}, -5);
    // The lower edge is at (0.5 + 1) / 2 = 0.75. Uncut, the height would be 0.5 and reach 1.25, so
    // only 0.25 is left up to the edge of the screen.
    EXPECT_FLOAT_EQ(cam->rect().y, 0.75f);
    EXPECT_FLOAT_EQ(cam->rect().height, 0.25f);
    kpl::Stage::Gui::System::fields().m_mainCamera = {};
}

} // namespace
