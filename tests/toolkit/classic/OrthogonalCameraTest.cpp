// The classic orthographic camera: its view in world units, its background pinned to
// the screen's top-left corner on screen changes, and the alignment members that take
// it, which place items as their twins on the same engine camera do.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dOrthogonalCamera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplSystem.h"

#include <functional>
#include <string>

using engine::Vector3;
using Mode = kplAlignUtility::EMode;

namespace {

// Runs a kplGui3dOrthogonalCamera on a real engine camera and compares its view values, background
// and alignment results with numbers worked out from the screen size. The fixture builds the
// camera first; a test then installs a background creator if it wants one, and adds the component
// last, because its camera and background are checked straight after it is added. Turn changes the
// screen size and raises the shared callback, after which the view and the background must match
// the new screen. Fields, creators and callback are static, so the fixture clears them.
class Background final : public engine::Component, public kplIGui3dBaseController {
public:
    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}

protected:
    void OnCreate() override {
        // The collider is looked up once, here, so the item works with whatever box the object has
        // at this moment.
        m_item.Init(sceneObject(), sceneObject()->GetComponent<engine::BoxCollider>(), this, 0);
    }
    void OnDestroy() override { m_item.Term(); }

private:
    kplGui3dItem m_item;
};

kplGui3dSystem::Widget AddBackground(engine::SceneObject& obj) {
    auto* c = obj.AddComponent<Background>();
    // One object fills both members of the widget: it is the component on the scene object and
    // also the controller.
    return {c, c};
}

// The newer camera's controller over the same engine camera.
class ProCamera final : public kplIGui3dOrthogonalCameraProController {
public:
    explicit ProCamera(engine::Camera* c) : m_camera(c) {}
    engine::Camera* camera() const override { return m_camera; }
    // The view members answer zero; camera() alone gives something real, so a placement through
    // this controller can match the classic one only by way of the engine camera.
    Vector3 worldViewMin() const override { return {}; }
    Vector3 worldViewMax() const override { return {}; }
    Vector3 worldViewDelta() const override { return {}; }
    engine::Vector2 pixelSize() const override { return {}; }
    kplIGui3dImageProController* background() const override { return nullptr; }
    void Update() override {}

private:
    engine::Camera* m_camera;
};

class OrthogonalCameraTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Static state left by an earlier test goes before Init, so that a creator installed
        // elsewhere cannot supply a background here.
        kplGui3dSystem::ResetFields();
        kplGui3dSystem::ClearCreators();
        engine::Screen::SetSize(1080, 1920);
        host = engine::SceneObject::Create("host");
        kplGui3dSystem::Init(host->AddComponent<engine::BoxCollider>());
        cameraObject = engine::SceneObject::Create("classic camera");
        cameraObject->transform().set_position({0, 0, -100});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->set_orthographic(true);
        // Half the view's height in world units: the view is 2 high and, on 1080 x 1920, 2 * 1080
        // / 1920 = 1.125 wide.
        camera->set_orthographicSize(1);
        // Fixes the background's expected depth: one unit before 200 is the 199 checked below.
        camera->set_farClipPlane(200);
    }
    void TearDown() override {
        kplGui3dSystem::ResetFields();
        kplGui3dSystem::ClearCreators();
        // The callback outlives the test, so handlers still registered are dropped before the next
        // test turns its screen.
        kpl::Stage::kplSystem::onScreenChangedCallback().Clear();
        ToolkitTest::TearDown();
        engine::Screen::Reset();
    }
    static void Turn(int w, int h) {
        // The size is set before the callback is raised, so that a handler reading the screen
        // finds the new one.
        engine::Screen::SetSize(w, h);
        kpl::Stage::kplSystem::onScreenChangedCallback()();
    }
    static void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, eps) << a.ToString() << " vs " << b.ToString();
        EXPECT_NEAR(a.y, b.y, eps) << a.ToString() << " vs " << b.ToString();
        EXPECT_NEAR(a.z, b.z, eps) << a.ToString() << " vs " << b.ToString();
    }

    engine::SceneObject* host = nullptr;
    engine::SceneObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

} // namespace

TEST_F(OrthogonalCameraTest, ViewValuesAndTheBackgroundFollowTheScreen) {
    // The creator has to be in place before AddComponent; without one the component ends up with
    // no background, as the next test shows.
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dBackground", AddBackground));
    auto* classic = cameraObject->AddComponent<kplGui3dOrthogonalCamera>();
    EXPECT_EQ(classic->kplCamera(), camera);
    // Half the view is 1 high and 1080 / 1920 = 0.5625 wide, around a camera at x = y = 0. The z
    // of both corners is the camera's own -100, so the delta has no depth.
    ExpectNear(classic->kplCameraWorldViewMin(), {-0.5625f, -1, -100});
    ExpectNear(classic->kplCameraWorldViewMax(), {0.5625f, 1, -100});
    ExpectNear(classic->kplCameraWorldViewDelta(), {1.125f, 2, 0});
    // Screen y grows upwards, so pixel (0, 1920) is the top-left corner. The z given is 0, yet the
    // expected point lies on the near plane.
    ExpectNear(classic->kplScreenToWorldPoint({0, 1920}), {-0.5625f, 1, -100 + camera->nearClipPlane()});
    // 540 / 1080 = 0.5 and 480 / 1920 = 0.25.
    ExpectNear(classic->kplScreenToViewportPoint({540, 480}), {0.5f, 0.25f, camera->nearClipPlane()});

    // the background hangs under the camera one unit before its far plane, white, and
    // keeps its size until the screen changes
    kplIGui3dItem* bg = classic->kplGui3dBackground()->item();
    EXPECT_EQ(bg->transform()->parent(), &cameraObject->transform());
    EXPECT_NEAR(bg->transform()->localPosition().z, 199, 1e-4f);
    EXPECT_EQ(bg->mesh()->color(), engine::Color(1, 1, 1, 1));
    ExpectNear(bg->size(), {1, 1, 0});

    // The view stays 2 high and its width follows the aspect: 2 * 1920 / 1080 is about 3.556 in
    // landscape. Landscape comes first because the fixture starts upright; turning back then shows
    // that the size is worked out afresh and does not build up.
    struct Screen {
        int w, h;
        float viewWidth;
    } screens[] = {{1920, 1080, 2 * 1920.0f / 1080}, {1080, 1920, 1.125f}};
    for (const auto& s : screens) {
        Turn(s.w, s.h);
        const std::string what = std::to_string(s.w) + " x " + std::to_string(s.h);
        ExpectNear(classic->kplCameraWorldViewDelta(), {s.viewWidth, 2, 0});
        ExpectNear(classic->kplCameraWorldViewMin(), {-s.viewWidth / 2, -1, -100});
        ExpectNear(bg->size(), {s.viewWidth, 2, 0});
        // the background's box starts at the screen's top-left corner and covers it
        const Vector3 topLeft = camera->WorldToScreenPoint({bg->bounds().min().x, bg->bounds().max().y, 0});
        // The z of 0 does not matter here: an orthographic projection gives the same x and y at
        // every depth. The lower right corner takes the box's largest x and smallest y, which
        // should land on pixel (w, 0).
        const Vector3 bottomRight = camera->WorldToScreenPoint({bg->bounds().max().x, bg->bounds().min().y, 0});
        EXPECT_NEAR(topLeft.x, 0, 0.01f) << what;
        EXPECT_NEAR(topLeft.y, s.h, 0.01f) << what;
        EXPECT_NEAR(bottomRight.x, s.w, 0.01f) << what;
        EXPECT_NEAR(bottomRight.y, 0, 0.01f) << what;
        EXPECT_NEAR(bg->transform()->localPosition().z, 199, 1e-4f) << what;
    }

    // the component going before its object leaves no handler behind
    engine::Destroy(classic);
    // Destroy alone leaves the removal pending; the flush completes it, so the Turn below raises
    // the callback with the component gone.
    world->FlushDestroyed();
    Turn(1280, 720);
    EXPECT_NE(cameraObject->GetComponent<engine::Camera>(), nullptr);
}

TEST_F(OrthogonalCameraTest, WithoutABackgroundTheViewStillFollowsTheScreen) {
    // The capture starts before the component is added, since the message is expected from its
    // creation.
    tavtest::LogCapture log;
    auto* classic = cameraObject->AddComponent<kplGui3dOrthogonalCamera>();
    EXPECT_EQ(classic->kplGui3dBackground(), nullptr);
    EXPECT_TRUE(log.Contains("no background"));
    // 720 x 1280 has the same proportions as the fixture's screen, so the width stays 1.125; the
    // second turn is the one that has to change it.
    Turn(720, 1280);
    ExpectNear(classic->kplCameraWorldViewDelta(), {1.125f, 2, 0});
    Turn(1280, 720);
    ExpectNear(classic->kplCameraWorldViewDelta(), {2 * 1280.0f / 720, 2, 0});
}

TEST_F(OrthogonalCameraTest, ClassicAlignmentMembersPlaceItemsAsTheirTwins) {
    ASSERT_TRUE(kplGui3dSystem::InstallCreator("Create3dBackground", AddBackground));
    auto* classic = cameraObject->AddComponent<kplGui3dOrthogonalCamera>();
    ProCamera pro(camera);
    toolkit_test::TestWidget w("w", {0.2f, 0.1f, 0});
    w.obj->transform().set_position({-0.3f, 0.4f, 2});
    // Position and bounds are taken once and passed to both sides of each row. The calls return
    // positions and do not move the widget, so the rows stay independent of one another.
    const Vector3 p = w.obj->transform().position();
    const engine::Bounds bounds = w.it().bounds();

    struct Row {
        const char* member;
        std::function<Vector3(Mode)> classic;
        std::function<Vector3(Mode)> twin;
    };
    const Row rows[] = {
        {"ObjectBoundsToScreen", [&](Mode m) { return kplAlignUtility::ObjectBoundsToScreen(m, *classic, p, bounds); },
         [&](Mode m) { return kplAlignUtility::ObjectBoundsToScreen(m, pro, p, bounds); }},
        {"ObjectPositionToScreen", [&](Mode m) { return kplAlignUtility::ObjectPositionToScreen(m, *classic, p); },
         [&](Mode m) { return kplAlignUtility::ObjectPositionToScreen(m, *camera, p); }},
        {"FitObjectBoundsToScreen",
         [&](Mode) {
             Vector3 position, scale;
             kplAlignUtility::FitObjectBoundsToScreen(*classic, p, bounds, position, scale);
             // Folds the two results into one vector, so the fit can share the table's single
             // comparison. The mode is ignored, and this row repeats the same check on each pass.
             return position + scale * 10;
         },
         [&](Mode) {
             Vector3 position, scale;
             kplAlignUtility::FitObjectBoundsToScreen(*camera, p, bounds, position, scale);
             return position + scale * 10;
         }},
    };
    tavtest::LogCapture log; // the fit writes the bounds' screen extent
    for (const Row& row : rows) {
        // The range runs one past the eleven modes at either end: -1 and 11 name no mode, and
        // there too both sides have to agree.
        for (int m = -1; m <= 11; ++m) {
            const Vector3 a = row.classic(static_cast<Mode>(m)), b = row.twin(static_cast<Mode>(m));
            EXPECT_NEAR(Vector3::Distance(a, b), 0, 1e-6f) << row.member << " " << m;
        }
    }
    // the twins really move things: the top-left corner is the screen's
    const Vector3 placed = kplAlignUtility::ObjectBoundsToScreen(Mode::TopLeft, *classic, p, bounds);
    // An item's position is the top-left corner of its box, so the placed point itself should
    // project to x = 0.
    EXPECT_NEAR(camera->WorldToScreenPoint(placed).x, 0, 0.01f);
    EXPECT_NEAR(placed.z, p.z, 1e-5f);

    // a component without a camera leaves the position where it is
    auto* bare = engine::SceneObject::Create("no camera")->AddComponent<kplGui3dOrthogonalCamera>();
    // The creator is still installed at this point, so it is the lack of a camera that leaves the
    // background null.
    EXPECT_EQ(bare->kplGui3dBackground(), nullptr);
    // Compared exactly, not within a tolerance: the position must come back unchanged, without a
    // trip through screen coordinates.
    EXPECT_EQ(kplAlignUtility::ObjectBoundsToScreen(Mode::Center, *bare, p, bounds), p);
    EXPECT_EQ(kplAlignUtility::ObjectPositionToScreen(Mode::Center, *bare, p), p);
}
