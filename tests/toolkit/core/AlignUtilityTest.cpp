// Alignment of items to the screen's edges, corners and centre through a real
// orthographic GUI camera on a known screen.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

using engine::Vector3;
using toolkit_test::TestWidget;
using Mode = kplAlignUtility::EMode;

namespace {

// Checks kplAlignUtility and an item's AlignToScreen against pixel positions on a 1080 x 1920
// screen. The fixture sets up an orthographic engine camera, wraps it in a small controller and
// registers that as the GUI's main camera, because AlignToScreen is given no camera. Tests place a
// widget or a point, align it, and project the result back to pixels to compare it with targets
// worked out from the screen and widget sizes. Object-to-object alignment is checked in plain
// world units.
class MainCamera final : public kplIGui3dOrthogonalCameraProController {
public:
    explicit MainCamera(engine::Camera* c) : m_camera(c) {}
    engine::Camera* camera() const override { return m_camera; }
    // The 10 is the distance from the camera, which the fixture puts at z = -10, so both view
    // corners lie on the world plane z = 0.
    Vector3 worldViewMin() const override { return m_camera->ViewportToWorldPoint({0, 0, 10}); }
    Vector3 worldViewMax() const override { return m_camera->ViewportToWorldPoint({1, 1, 10}); }
    Vector3 worldViewDelta() const override { return worldViewMax() - worldViewMin(); }
    // The view is 2 units high over 1920 pixels. The width gives the same ratio, 1.125 / 1080, so
    // pixels are square.
    engine::Vector2 pixelSize() const override { return {2.0f / 1920, 2.0f / 1920}; }
    kplIGui3dImageProController* background() const override { return nullptr; }
    void Update() override {}

private:
    engine::Camera* m_camera;
};

class AlignUtilityTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        auto* o = engine::SceneObject::Create("_mainCamera");
        // Depth 10 in the camera's space is therefore world z = 0, which the view corners and the
        // test points rely on.
        o->transform().set_position({0, 0, -10});
        camera = o->AddComponent<engine::Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(1);
        main = std::make_unique<MainCamera>(camera);
        // A plain pointer goes into the static field; the fixture's unique_ptr keeps ownership, so
        // main has to stay alive while items are being aligned.
        kpl::Stage::Gui::System::fields().m_mainCamera = {main.get(), nullptr};
    }
    void TearDown() override {
        ToolkitTest::TearDown();
        engine::Screen::Reset();
    }
    // The screen rectangle (pixels) of an item's bounds.
    void ScreenRect(const kplIGui3dItem& item, Vector3& mn, Vector3& mx) const {
        // The camera is not rotated, so the box's min projects to the lower-left pixel and its max
        // to the upper-right one.
        mn = camera->WorldToScreenPoint(item.bounds().min());
        mx = camera->WorldToScreenPoint(item.bounds().max());
    }
    static constexpr float kPx = 2.0f / 1920; // world units per pixel

    engine::Camera* camera = nullptr;
    std::unique_ptr<MainCamera> main;
};

} // namespace

TEST_F(AlignUtilityTest, AnItemReachesEachOfTheElevenTargetsAndKeepsItsDepth) {
    // 200 x 100 pixels, starting well inside the screen.
    TestWidget w("w", {200 * kPx, 100 * kPx, 0});
    kplGui3dItem& item = w.it();
    Vector3 mn0, mx0;
    // The position is the box's top-left corner. One unit is 960 pixels, so the box starts at x =
    // 540 - 192 = 348 and its top at y = 960 + 288 = 1248, clear of every edge.
    const Vector3 startPosition(-0.2f, 0.3f, 0.5f);
    w.obj->transform().set_position(startPosition);
    ScreenRect(item, mn0, mx0);
    // Asserted, not just expected: the targets in the table hold only for a box of exactly this
    // pixel size.
    ASSERT_NEAR(mx0.x - mn0.x, 200, 0.5f);
    ASSERT_NEAR(mx0.y - mn0.y, 100, 0.5f);

    // A marker that cannot be mistaken for a target, as all of those are zero or more. It is
    // copied and never calculated, so comparing floats with == is exact.
    const float kStay = -12345; // this coordinate keeps its start value
    // Targets follow from the 200 x 100 box: right is 1080 - 200 = 880, top is 1920 - 100 = 1820,
    // and the centre is (1080 - 200) / 2 = 440 by (1920 - 100) / 2 = 910. Top, Left, Bottom and
    // Right move one axis only.
    struct Case {
        Mode mode;
        float left, bottom; // screen point of the bounds' lower-left corner afterwards
    } cases[] = {
        {Mode::Top, kStay, 1820},    {Mode::Left, 0, kStay},       {Mode::Bottom, kStay, 0},
        {Mode::Right, 880, kStay},   {Mode::Center, 440, 910},     {Mode::TopLeft, 0, 1820},
        {Mode::TopRight, 880, 1820}, {Mode::TopCenter, 440, 1820}, {Mode::BottomLeft, 0, 0},
        {Mode::BottomRight, 880, 0}, {Mode::BottomCenter, 440, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from the same place; otherwise a kept coordinate would be compared with
        // mn0 after an earlier case had moved it.
        w.obj->transform().set_position(startPosition);
        item.AlignToScreen(c.mode);
        Vector3 mn, mx;
        ScreenRect(item, mn, mx);
        const std::string what = ToString(c.mode);
        EXPECT_NEAR(mn.x, c.left == kStay ? mn0.x : c.left, 0.5f) << what;
        EXPECT_NEAR(mn.y, c.bottom == kStay ? mn0.y : c.bottom, 0.5f) << what;
        // the size on the screen is kept
        EXPECT_NEAR(mx.x - mn.x, 200, 0.5f) << what;
        EXPECT_NEAR(mx.y - mn.y, 100, 0.5f) << what;
        EXPECT_NEAR(w.obj->transform().position().z, startPosition.z, 1e-5f) << what;
    }
}

TEST_F(AlignUtilityTest, TopLeftMovesByTheGapAndAnAlignedOrUnknownModeKeepsThePosition) {
    // Bounds 10 px right of and 20 px below the top-left corner: 10 px left, 20 px up.
    TestWidget w("w", {100 * kPx, 100 * kPx, 0});
    // Screen y counts from the bottom, so 20 pixels below the top is 1900. The third value is the
    // distance from the camera and puts the point at world z = 0.
    const Vector3 corner = camera->ScreenToWorldPoint({10, 1920 - 20, 10});
    w.obj->transform().set_position(corner);
    const Vector3 before = w.obj->transform().position();
    const Vector3 p = kplAlignUtility::ObjectBoundsToScreen(Mode::TopLeft, *camera, before, w.it().bounds());
    // Dividing by kPx turns the world shift back into pixels.
    EXPECT_NEAR((p.x - before.x) / kPx, -10, 0.01f);
    EXPECT_NEAR((p.y - before.y) / kPx, 20, 0.01f);
    EXPECT_NEAR(p.z, before.z, 1e-5f);

    w.obj->transform().set_position(p);
    // The bounds are read again after the move. With the gap now zero, a second alignment must not
    // shift the item.
    const Vector3 again = kplAlignUtility::ObjectBoundsToScreen(Mode::TopLeft, *camera, p, w.it().bounds());
    EXPECT_NEAR(Vector3::Distance(again, p), 0, 1e-5f);
    // Values just outside the eleven modes, forced in by the cast.
    for (int bad : {11, -1}) {
        const Vector3 q = kplAlignUtility::ObjectBoundsToScreen(static_cast<Mode>(bad), *camera, p, w.it().bounds());
        EXPECT_NEAR(Vector3::Distance(q, p), 0, 1e-5f) << bad;
    }
    // the orthographic camera controller overload uses its camera
    const Vector3 viaMain = kplAlignUtility::ObjectBoundsToScreen(Mode::Center, *main, p, w.it().bounds());
    const Vector3 direct = kplAlignUtility::ObjectBoundsToScreen(Mode::Center, *camera, p, w.it().bounds());
    // Exact equality: both overloads must go through the same calculation on the same camera.
    EXPECT_EQ(viaMain, direct);
}

TEST_F(AlignUtilityTest, PositionToScreenFitAndObjectToObject) {
    const Vector3 p(0.1f, 0.2f, 3);
    // A bare point has no size to allow for, so Right means x = 1080 itself, where a 200-pixel box
    // would stop at 880.
    struct Case {
        Mode mode;
        float x, y; // screen target; -1 keeps
    } cases[] = {{Mode::TopLeft, 0, 1920},
                 {Mode::Right, 1080, -1},
                 {Mode::BottomCenter, 540, 0},
                 {Mode::Center, 540, 960},
                 {Mode::Top, -1, 1920}};
    // The start point in pixels, about (636, 1152) at depth 13; kept coordinates are compared with
    // it.
    const Vector3 sp = camera->WorldToScreenPoint(p);
    for (const auto& c : cases) {
        const Vector3 s = camera->WorldToScreenPoint(kplAlignUtility::ObjectPositionToScreen(c.mode, *camera, p));
        EXPECT_NEAR(s.x, c.x < 0 ? sp.x : c.x, 0.01f) << ToString(c.mode);
        EXPECT_NEAR(s.y, c.y < 0 ? sp.y : c.y, 0.01f) << ToString(c.mode);
        EXPECT_NEAR(s.z, sp.z, 1e-4f);
    }

    // Must exist before the fit runs, as the lines it writes are looked for below.
    tavtest::LogCapture log;
    TestWidget w("w", {0.5f, 0.25f, 0});
    Vector3 position, addScale;
    kplAlignUtility::FitObjectBoundsToScreen(*camera, w.obj->transform().position(), w.it().bounds(), position,
                                             addScale);
    // The fit returns an amount to add to the size, not a factor: 1.125 - 0.5 = 0.625 across and 2
    // - 0.25 = 1.75 up fill the view.
    EXPECT_NEAR(addScale.x, 1.125f - 0.5f, 1e-5f);
    EXPECT_NEAR(addScale.y, 2 - 0.25f, 1e-5f);
    EXPECT_EQ(position, kplAlignUtility::ObjectBoundsToScreen(Mode::Center, *camera, w.obj->transform().position(),
                                                              w.it().bounds()));
    EXPECT_TRUE(log.Contains("Screen Min  "));
    EXPECT_TRUE(log.Contains("Screen Max  "));
    EXPECT_TRUE(log.Contains("Screen Size "));

    TestWidget a("a", {100, 50, 0}), b("b", {300, 150, 0});
    a.obj->transform().set_position({7, 8, 2});
    // The middle of b is (150, -75), since boxes extend right and down from their position.
    // Stepping back half of a, 50 and 25, gives (100, -50). The x and y a had before play no part;
    // its depth of 2 stays.
    EXPECT_EQ(kplAlignUtility::ObjectToObject(a.it(), Mode::Center, b.it()), Vector3(100, -50, 2));
    b.obj->transform().set_position({1, 1, 0});
    // The expected x and y are the two positions added, 7 + 1 and 8 + 1, again with the depth of
    // a.
    EXPECT_EQ(kplAlignUtility::ObjectToObject(a.it(), Mode::TopLeft, b.it()), Vector3(8, 9, 2));
}
