// The perspective camera manipulator and the image manipulator, driven by a scripted
// pointer on the fake clock.
#include "tests/toolkit/CameraTestSupport.h"

#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/core/kplImageManipulatorCallbacks.h"
#include "toolkit/core/kplPerspectiveCameraManipulatorCallbacks.h"
#include "toolkit/core/kplPointerInput.h"

#include <cmath>
#include <vector>

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using kpl::Stage::Factory;
using Manip = kplPerspectiveCameraManipulatorCallbacks;
using EState = kplSelectionManager::EState;

namespace {

// Compares each axis on its own, so a failure names the axis that is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class ManipulatorTest : public toolkit_test::CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        // The source returns a copy of the fixture's pointer state each time it is asked, so a
        // test scripts the input by changing the member before it sends an event.
        kplPointerInput::set_source([this] { return pointer; });
        surface = engine::SceneObject::Create("surface");
        Frame();
    }
    void TearDown() override {
        // The source captures this fixture, so it is removed before the fixture goes away.
        // Otherwise later reads would go through a dangling pointer.
        kplPointerInput::set_source(nullptr);
        CameraTest::TearDown();
    }
    // One engine frame of 1/60 s (the tolerances measure time in frames).
    void Frame() {
        clock.Advance(std::chrono::microseconds(16667));
        world->Step();
    }
    // The record takes the camera as it is at the call, so a derived SetUp has to create the
    // camera before events are sent. Passing no object means the pointer is over the surface.
    kplSelectionManager::SelectionDataPtr Data(EState state, engine::SceneObject* over = nullptr) {
        auto d = std::make_shared<kplSelectionManager::SelectionData>();
        d->camera = camera;
        d->eState = state;
        d->objectOver = over ? over : surface;
        return d;
    }
    // Pointer helpers: one finger (or the left button) at p; two fingers at a and b.
    void One(Vector2 p, Vector2 delta = {}) {
        // The right button is left as it was, so a desktop test sets it separately.
        pointer.touchCount = 1;
        pointer.position = p;
        pointer.deltaPosition = delta;
        pointer.touch0 = p;
    }
    void Two(Vector2 a, Vector2 b) {
        pointer.touchCount = 2;
        pointer.position = a;
        pointer.touch0 = a;
        pointer.touch1 = b;
    }
    // Positions keep their last values, so a release is seen at the point where the pointer was
    // last.
    void None() {
        pointer.touchCount = 0;
        pointer.rightButton = false;
    }

    kplPointerInput pointer;
    engine::SceneObject* surface = nullptr;
    engine::Camera* camera = nullptr;
};

// ---- perspective camera manipulator

class CameraManipulatorTest : public ManipulatorTest {
protected:
    void SetUp() override {
        ManipulatorTest::SetUp();
        pointer.isTouch = true;
        camera = Factory::CreatePerspectiveCamera(nullptr, 25, -3);
        // The manipulator needs the finished camera, which is why it is held by pointer and built
        // here, not as a plain member.
        manip = std::make_unique<Manip>(surface, camera);
        manip->onStartCallback() += [this](Manip*) { log.push_back("start"); };
        manip->onTapCallback() += [this](Manip*, int n) { log.push_back("tap" + std::to_string(n)); };
        manip->onEndCallback() += [this](Manip*) { log.push_back("end"); };
        manip->onManipulateCallback() += [this](Manip*, Manip::EAction a) { log.push_back(ToString(a)); };
        manip->onGestureCallback() +=
            [this](Manip*, Manip::EDirection d, Vector2) { log.push_back("gesture " + ToString(d)); };
    }
    // A frame follows every event, so time passes between two sends. Tests that need two events in
    // the same frame call Parse directly.
    void Send(EState s) {
        manip->Parse(Data(s));
        Frame();
    }
    // Two fingers placed symmetrically about `mid`, `sep` apart horizontally.
    void Pinch(Vector2 mid, float sep, EState s = EState::Drag) {
        // For example, a midpoint at 540 with a separation of 300 puts the fingers at 390 and 690.
        // Midpoint and separation can thus be changed independently, which is what tells a pan
        // from a zoom.
        Two({mid.x - sep / 2, mid.y}, {mid.x + sep / 2, mid.y});
        Send(s);
    }
    std::unique_ptr<Manip> manip;
    std::vector<std::string> log;
};

TEST_F(CameraManipulatorTest, TouchInsideTheToleranceOnlyStartsTapsAndEnds) {
    const Vector3 before = camera->transform().position();
    pointer.tapCount = 1;
    One({500, 500});
    Send(EState::Down);
    // The drag of 10 pixels on each axis stays inside the tolerance, so no orbit is logged and the
    // camera does not move.
    One({510, 490}, {10, -10});
    Send(EState::Drag);
    None();
    Send(EState::Up);
    // The tap line carries the pointer's tapCount and belongs to the press, not the release: the
    // swipe test below logs it without sending an Up.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "tap1", "end"}));
    ExpectNear(camera->transform().position(), before);
}

TEST_F(CameraManipulatorTest, FullWidthOrbitTurnsByTheSpeedScaledByDistance) {
    struct Case {
        float distance, degrees;
    };
    // The turn for a full screen width grows with the distance, from 40 degrees at 1 to 200 at 10.
    // A distance of 12 gives 200 as well, so the speed stops growing there, while the orbit keeps
    // its radius of 12.
    for (const Case k : {Case{10, 200}, Case{1, 40}, Case{12, 200}}) {
        camera->transform().set_position({0, 0, -k.distance});
        camera->transform().set_rotation(Quaternion());
        log.clear();
        One({100, 500});
        Send(EState::Down);
        // Inside the tolerance: not applied.
        One({110, 500}, {10, 0});
        Send(EState::Drag);
        // Leaving it and then a full screen width in steps.
        float x = 110;
        // Twelve steps of 90 pixels make 1080, the full screen width. At distance 10 each step
        // turns the camera by 200 / 12, about 16.7 degrees.
        for (int i = 0; i < 12; ++i) {
            x += 90;
            One({x, 500}, {90, 0});
            Send(EState::Drag);
        }
        None();
        Send(EState::Up);
        // The factor converts degrees to radians for the sine and cosine below.
        const float a = k.degrees * 0.017453292f;
        // The camera circles the interest point at the origin at a constant radius. At distance 1
        // and 40 degrees it ends near (-0.643, 0, -0.766).
        ExpectNear(camera->transform().position(), {-k.distance * std::sin(a), 0, -k.distance * std::cos(a)});
        // The angle between two vectors lies between 0 and 180, so a turn of 200 degrees is
        // measured as 180 - |180 - 200| = 160, while 40 stays 40.
        EXPECT_NEAR(Vector3::Angle(camera->transform().forward(), Vector3::forward()), 180 - std::fabs(180 - k.degrees),
                    0.05f);
        // The step that leaves the tolerance is applied too, so all twelve large steps count and
        // the first one of 10 pixels does not.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Orbit"), 12);
    }
}

TEST_F(CameraManipulatorTest, PinchZoomsWithinTheDistanceLimits) {
    camera->transform().set_position({0, 0, -5});
    // The press at a separation of 300 is the reference against which the tolerance is measured.
    Pinch({540, 900}, 300, EState::Down);
    // The first change past the tolerance chooses zoom (the midpoint moving past the
    // pan tolerance too does not matter) and moves nothing.
    Pinch({580, 900}, 260);
    EXPECT_EQ(manip->eAction(), Manip::EAction::Zoom);
    ExpectNear(camera->transform().position(), {0, 0, -5});
    // Closing the fingers moves the camera back: 0.5 % of the distance per pixel.
    Pinch({580, 900}, 250);
    // Closing the fingers from 260 to 250 counts as +10. At distance 5 this adds 5 * 0.005 * 10 =
    // 0.25, hence 5.25.
    EXPECT_NEAR(manip->deltaZoom(), 10, 1e-4f);
    ExpectNear(camera->transform().position(), {0, 0, -5.25f});
    // Each step of 20 pixels adds 10 % to the distance. Unlimited, this loop would end beyond 14,
    // so stopping at 10 shows the upper limit.
    for (float s = 240; s > 20; s -= 20) Pinch({580, 900}, s);
    ExpectNear(camera->transform().position(), {0, 0, -10}, 1e-5f);
    EXPECT_NEAR(manip->distance(), 10, 1e-5f);
    // Spreading them brings it nearer, never inside the minimum.
    for (float s = 40; s < 2000; s += 60) Pinch({580, 900}, s);
    ExpectNear(camera->transform().position(), {0, 0, -1}, 1e-5f);
    EXPECT_NEAR(manip->distance(), 1, 1e-5f);
    // The touch stays a zoom until a finger is lifted.
    Pinch({900, 300}, 2000);
    EXPECT_EQ(manip->eAction(), Manip::EAction::Zoom);
}

TEST_F(CameraManipulatorTest, TwoFingerPanMovesCameraAndInterestAgainstTheFingers) {
    Pinch({400, 900}, 300, EState::Down);
    Pinch({440, 900}, 300); // past the pan tolerance, separation unchanged
    EXPECT_EQ(manip->eAction(), Manip::EAction::Pan);
    // As with the zoom, the change that chooses the action moves nothing. The pan is measured from
    // the midpoint at 440, not from the press at 400.
    ExpectNear(camera->transform().position(), {0, 0, -10});
    // A tenth of the screen width to the right, at the far distance: one unit left.
    Pinch({548, 900}, 300);
    ExpectNear(camera->transform().position(), {-1, 0, -10});
    // The interest point shifts by the same amount as the camera, so the distance and the viewing
    // direction are unchanged by a pan.
    ExpectNear(manip->interest(), {-1, 0, 0});
    EXPECT_NEAR(manip->deltaPan().x, -108, 1e-3f);
    // A tenth of the height upwards: one unit down.
    Pinch({548, 1092}, 300);
    ExpectNear(camera->transform().position(), {-1, -1, -10});
    ExpectNear(manip->interest(), {-1, -1, 0});
}

TEST_F(CameraManipulatorTest, UpEndsEvenOnAnotherObjectAndOtherObjectsDoNotMoveTheCamera) {
    auto* other = engine::SceneObject::Create("other");
    One({100, 100});
    // A press over another object does not begin a manipulation, so neither a start nor a tap is
    // logged.
    manip->Parse(Data(EState::Down, other));
    One({300, 100}, {200, 0});
    // The frame lets time pass before the drag, so its 200 pixels cannot count as a first-frame
    // swipe and would orbit if the other object were accepted.
    Frame();
    manip->Parse(Data(EState::Drag, other));
    None();
    manip->Parse(Data(EState::Up, other));
    // The release is reported whatever lies under the pointer, so a listener is told of the end
    // even when the pointer has left the surface.
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    ExpectNear(camera->transform().position(), {0, 0, -10});
}

TEST_F(CameraManipulatorTest, LeavingTheToleranceInTheFirstFrameIsASwipe) {
    One({100, 500});
    // Parse is called without a frame after it, so press and drag share the same time.
    manip->Parse(Data(EState::Down));
    One({160, 505}, {60, 5});
    manip->Parse(Data(EState::Drag)); // same frame: no time has passed
    // The touch goes on after the swipe was recognised. It must neither orbit nor report a second
    // gesture, so the log stays at three lines and the camera at its place.
    One({220, 505}, {60, 0});
    Send(EState::Drag);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "tap0", "gesture Right"}));
    ExpectNear(camera->transform().position(), {0, 0, -10});
}

// The function is static and needs no camera or world, hence a plain test. The larger component
// decides the direction. Equal components go to the vertical one, so (r, r) is Up and (-r, -r) is
// Down, and a zero vector gives Up.
TEST(CameraManipulatorGesture, DirectionTable) {
    struct Case {
        Vector2 d;
        Manip::EDirection e;
    };
    const float r = std::sqrt(0.5f);
    const Case cases[] = {{{0, 0}, Manip::EDirection::Up},     {{0, 1}, Manip::EDirection::Up},
                          {{0, -1}, Manip::EDirection::Down},  {{1, 0}, Manip::EDirection::Right},
                          {{-1, 0}, Manip::EDirection::Left},  {{r, r}, Manip::EDirection::Up},
                          {{-r, -r}, Manip::EDirection::Down}, {{0.8f, -0.6f}, Manip::EDirection::Right}};
    for (const Case& k : cases) EXPECT_EQ(Manip::_computeGesture(k.d), k.e) << k.d.x << ", " << k.d.y;
}

TEST_F(CameraManipulatorTest, StoredPoseComesBack) {
    camera->transform().set_position({1, 2, -3});
    manip->set_interest({1, 1, 1});
    // The stored pose covers both the camera position and the interest point. Both are changed
    // afterwards, so restoring one of them alone would fail.
    manip->StoreCurrentPose();
    camera->transform().set_position({5, 5, 5});
    manip->set_interest({0, 0, 0});
    manip->ResetPose();
    ExpectNear(camera->transform().position(), {1, 2, -3});
    ExpectNear(manip->interest(), {1, 1, 1});
}

// ---- image manipulator

class ImageManipulatorTest : public ManipulatorTest {
protected:
    void SetUp() override {
        ManipulatorTest::SetUp();
        camera = Factory::CreateOrthographicCamera(nullptr, 30, -2);
        image = engine::SceneObject::Create("image");
        // Offset and scale differ from the defaults, so a calculation that ignored the image's
        // begin values would give wrong results.
        image->transform().set_position({0.1f, 0.2f, 0});
        image->transform().set_localScale({1.5f, 1.5f, 1});
        manip.Init(image);
        // The callbacks store the values they report, and the tests check those values, not the
        // image's own transform.
        manip.onStartMoveCallback() += [this](auto*, Vector3 s, Quaternion, Vector3 p) {
            log.push_back("startMove");
            scale = s, position = p;
        };
        manip.onStartTransformCallback() += [this](auto*, Vector3 s, Quaternion, Vector3 p) {
            log.push_back("startTransform");
            scale = s, position = p;
        };
        // A move reports the position alone, so the recorded scale stays the one given at the
        // start.
        manip.onMoveCallback() += [this](auto*, Vector3 p) {
            log.push_back("move");
            position = p;
        };
        manip.onTransformCallback() += [this](auto*, Vector3 s, Quaternion, Vector3 p) {
            log.push_back("transform");
            scale = s, position = p;
        };
        manip.onStopCallback() += [this](auto*, Vector3 s, Quaternion r, Vector3 p) {
            log.push_back("stop");
            scale = s, position = p, rotation = r;
        };
    }
    void Send(EState s) {
        manip.Parse(Data(s));
        Frame();
    }
    // The point lies on the near plane. Where a test subtracts two such points the depth cancels
    // out, so the position stays at z = 0.
    Vector3 World(Vector2 px) const { return camera->ScreenToWorldPoint({px.x, px.y, camera->nearClipPlane()}); }
    // The point of the image (in its own scaled units) under a world point.
    Vector2 Local(Vector3 point) const { return {(point.x - position.x) / scale.x, (point.y - position.y) / scale.y}; }

    kplImageManipulatorCallbacks manip;
    engine::SceneObject* image = nullptr;
    std::vector<std::string> log;
    Vector3 scale, position;
    // Four zeros are not a valid rotation, so a test that reads this before a stop has stored one
    // does not see a plausible value.
    Quaternion rotation{0, 0, 0, 0};
};

TEST_F(ImageManipulatorTest, PressAndReleaseInsideTheToleranceReportNothing) {
    pointer.isTouch = true;
    One({500, 500});
    Send(EState::Down);
    One({510, 510});
    Send(EState::Drag);
    None();
    Send(EState::Up);
    // The second release arrives with nothing under way and must not report a stop either.
    Send(EState::Up);
    EXPECT_TRUE(log.empty());
}

TEST_F(ImageManipulatorTest, OneFingerDragKeepsTheGrabbedPointUnderTheFinger) {
    pointer.isTouch = true;
    One({500, 500});
    Send(EState::Down);
    One({540, 500});
    Send(EState::Drag);
    ASSERT_EQ(log, (std::vector<std::string>{"startMove"}));
    // The grabbed point is measured at 540, where the drag left the tolerance, not at the press.
    // The image therefore does not jump when the move begins.
    const Vector3 grabbed = World({540, 500}) - Vector3(0.1f, 0.2f, 0);
    One({700, 300});
    Send(EState::Drag);
    ExpectNear(position, World({700, 300}) - grabbed, 1e-5f);
    EXPECT_NEAR(position.z, 0, 1e-5f);
    None();
    Send(EState::Up);
    EXPECT_EQ(log.back(), "stop");
    // The stop repeats the last reported position, although the pointer has no touches left at
    // that moment.
    ExpectNear(position, World({700, 300}) - grabbed, 1e-5f);
}

TEST_F(ImageManipulatorTest, PinchScalesAboutTheFingersAndKeepsTheGrabbedPoint) {
    pointer.isTouch = true;
    Two({400, 900}, {600, 900});
    Send(EState::Down);
    // The separation grows from 200 to 240. The 240 becomes the reference for the scale, not the
    // separation at the press.
    Two({380, 900}, {620, 900}); // the separation leaves the tolerance: begin
    Send(EState::Drag);
    ASSERT_EQ(log, (std::vector<std::string>{"startTransform"}));
    // The image is not rotated here, so undoing offset and scale is enough to find the image point
    // under the midpoint of 380 and 620.
    const Vector2 grabbed = Local(World({500, 900}));
    // Spread to twice the begin separation while moving the midpoint.
    Two({420, 1000}, {900, 1000});
    Send(EState::Drag);
    EXPECT_NEAR(scale.x, 3.0f, 1e-4f);
    EXPECT_NEAR(scale.y, 3.0f, 1e-4f);
    const Vector2 now = Local(World({660, 1000}));
    EXPECT_NEAR(now.x, grabbed.x, 1e-4f);
    EXPECT_NEAR(now.y, grabbed.y, 1e-4f);
    // Back to the begin separation: the begin scale again.
    Two({600, 700}, {840, 700});
    Send(EState::Drag);
    EXPECT_NEAR(scale.x, 1.5f, 1e-4f);
    // Lifting both fingers stops with the last step.
    None();
    Send(EState::Up);
    EXPECT_EQ(log.back(), "stop");
    EXPECT_NEAR(scale.x, 1.5f, 1e-4f);
}

TEST_F(ImageManipulatorTest, StopRightAfterABeginReportsTheBeginValues) {
    pointer.isTouch = true;
    image->transform().set_rotation(Quaternion::Euler(0, 0, 10));
    Two({400, 900}, {600, 900});
    Send(EState::Down);
    // The separation goes from 200 to 260, which begins the transform. No further drag follows, so
    // the stop has no computed step to report and has to fall back on the begin values.
    Two({370, 900}, {630, 900});
    Send(EState::Drag);
    None();
    Send(EState::Up);
    ASSERT_EQ(log, (std::vector<std::string>{"startTransform", "stop"}));
    ExpectNear(scale, {1.5f, 1.5f, 1});
    ExpectNear(position, {0.1f, 0.2f, 0});
    // The image's 10 degree rotation has to be handed over by the stop, which is the one callback
    // that stores a rotation here.
    EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0, 0, 10)), 0, 1e-3f);
}

TEST_F(ImageManipulatorTest, LostFocusChangesNothingNotEvenThePointerCount) {
    pointer.isTouch = true;
    One({500, 500});
    Send(EState::Down);
    One({540, 500});
    Send(EState::Drag); // a move is under way
    // The pointer reports no touches during the lost-focus event. Taking over that count would
    // make the next drag look like a new press.
    None();
    Send(EState::LostFocus);
    EXPECT_EQ(log, (std::vector<std::string>{"startMove"}));
    // The next event still sees one finger as the last count: no new phase.
    One({600, 500});
    Send(EState::Drag);
    EXPECT_EQ(log.back(), "move");
}

TEST_F(ImageManipulatorTest, DesktopBothButtonsScaleByVerticalMovement) {
    pointer.isTouch = false;
    One({500, 900});
    // With isTouch off, one touch stands for the left button, so this is a press with both
    // buttons.
    pointer.rightButton = true;
    Send(EState::Down);
    One({500, 940});
    pointer.rightButton = true;
    Send(EState::Drag); // begin
    ASSERT_EQ(log, (std::vector<std::string>{"startTransform"}));
    // The fixed point is where the drag left the tolerance, at 940, not the press at 900.
    const Vector3 begin = World({500, 940});
    // Moving up shrinks, about the point where the drag began.
    One({500, 1040});
    pointer.rightButton = true;
    Send(EState::Drag);
    // The scale follows the vertical movement in world units, here that of 100 pixels.
    const float s = World({500, 1040}).y - begin.y;
    EXPECT_NEAR(scale.x, 1.5f * (1 - s), 1e-4f);
    EXPECT_LT(scale.x, 1.5f);
    // This equals begin + (start - begin) * (1 - s), a scaling about the begin point. With s =
    // 0.1, the scale would become 1.35 and the image's offset from that point would shrink to 0.9
    // of its length.
    ExpectNear(position, Vector3(0.1f, 0.2f, 0) + (Vector3(0.1f, 0.2f, 0) - begin) * (-s), 1e-4f);
}

} // namespace
