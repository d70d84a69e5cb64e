/*
 * Checks camera, mesh and renderer-bounds arithmetic against values worked out by hand; no test
 * here draws a frame. The camera tests run in a world built for a 64 x 32 screen, so an aspect of
 * 2 runs through their expected numbers, while the mesh tests need no device or world. Points
 * travel between world, viewport and screen space with the distance along the camera's forward
 * axis in z, which is what lets a converted point be converted back. Destroyed objects and
 * components are flushed from the world before a test relies on their absence.
 */
#include "tests/engine/render/SceneSupport.h"

#include "engine/Quaternion.h"

using namespace engine;

namespace {

class CameraTest : public render_test::SceneTest {
protected:
    void SetUp() override {
        render_test::HeadlessTest::StartDevice(64, 32);
        // A skip raised inside StartDevice returns only from that function, so it has to be tested
        // for here before the world is built.
        if (IsSkipped()) return;
        world = std::make_unique<World>(&clock);
    }
};

// The tolerance is absolute and applies to each component separately; the chained rays below pass
// a looser one.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.y, b.y, tol) << a.ToString() << " vs " << b.ToString();
    EXPECT_NEAR(a.z, b.z, tol) << a.ToString() << " vs " << b.ToString();
}

TEST_F(CameraTest, OrthographicConversionsGiveKnownPoints) {
    Camera* cam = MakeCamera(); // at (0, 0, -10), size 1, screen 64 x 32: aspect 2
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // The view is 4 x 2 world units.
    ExpectNear(cam->WorldToViewportPoint({2, 1, 5}), {1, 1, 15});
    // Screen x and y are the viewport's (1, 1) times 64 x 32. The depth is not scaled: 5 - (-10) =
    // 15.
    ExpectNear(cam->WorldToScreenPoint({2, 1, 5}), {64, 32, 15});
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {32, 16, 10});
    ExpectNear(cam->ViewportToWorldPoint({0, 0, 0}), {-2, -1, -10});
    ExpectNear(cam->ViewportToWorldPoint({1, 1, 0}), {2, 1, -10});
    // Pixel (16, 8) is viewport (0.25, 0.25): x = -2 + 0.25 * 4 = -1, y = -1 + 0.25 * 2 = -0.5,
    // and depth 10 from z = -10 lands on 0.
    ExpectNear(cam->ScreenToWorldPoint({16, 8, 10}), {-1, -0.5f, 0});
    // Orthographic rays all run along forward, so the pixel moves the origin instead: viewport
    // (0.75, 0.75) gives (1, 0.5) on the near plane.
    const Ray ray = cam->ScreenPointToRay({48, 24, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.origin, {1, 0.5f, -10 + cam->nearClipPlane()});
}

TEST_F(CameraTest, PerspectiveConversionsGiveKnownPoints) {
    Camera* cam = MakeCamera();
    cam->set_orthographic(false);
    cam->set_fieldOfView(90); // half height = distance
    cam->sceneObject()->transform().set_position({0, 0, 0});
    ExpectNear(cam->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    // At distance 10 the half height is 10 and the aspect makes the half width 20, so this point
    // is the upper right corner.
    ExpectNear(cam->WorldToViewportPoint({20, 10, 10}), {1, 1, 10});
    ExpectNear(cam->ViewportToWorldPoint({0, 0, 4}), {-8, -4, 4});
    const Ray ray = cam->ViewportPointToRay({0.5f, 1, 0});
    ExpectNear(ray.direction, Vector3(0, 1, 1).normalized());
    // The ray starts on the near plane, not at the camera. At the top edge the height equals the
    // distance, hence the same value in y and z.
    ExpectNear(ray.origin, {0, cam->nearClipPlane(), cam->nearClipPlane()});
}

TEST_F(CameraTest, RoundTripsHoldForMovedTurnedAndOffsetCameras) {
    struct Case {
        bool ortho;
        Vector3 position;
        Vector3 euler;
        Rect rect;
    };
    const Case cases[] = {
        {true, {1, 2, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {true, {-3, 0.5f, -4}, {10, 30, 5}, {0.25f, 0.25f, 0.5f, 0.5f}},
        {false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {false, {2, -1, -6}, {-20, 45, 0}, {0.5f, 0, 0.5f, 1}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -0.5f, 2}, {-3, 2, 7}};
    for (const Case& c : cases) {
        Camera* cam = MakeCamera();
        cam->set_orthographic(c.ortho);
        cam->set_rect(c.rect);
        cam->sceneObject()->transform().set_position(c.position);
        cam->sceneObject()->transform().set_rotation(Quaternion::Euler(c.euler));
        for (const Vector3& p : points) {
            // The depth left in z by the first conversion is what the second one needs to find the
            // point again.
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p);
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
            const Vector3 s = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ViewportToScreenPoint(cam->ScreenToViewportPoint(s)), s);
            // The ray through a point's screen position passes through the point.
            const Ray ray = cam->ScreenPointToRay(s);
            // Projecting the point onto the ray gives the distance to its nearest position on it;
            // that position equals the point only if the ray passes through it.
            const Vector3 toPoint = p - ray.origin;
            const float along = Vector3::Dot(toPoint, ray.direction);
            ExpectNear(ray.GetPoint(along), p, 2e-3f);
        }
        // Each case makes its own camera, so the last one is removed and flushed before the next
        // begins.
        cam->sceneObject()->Destroy();
        world->FlushDestroyed();
    }
}

TEST_F(CameraTest, ASetProjectionIsWhatPointsAndRaysUseUntilItIsReset) {
    Camera* cam = MakeCamera();
    cam->set_orthographic(false);
    cam->set_nearClipPlane(1);
    cam->sceneObject()->transform().set_position({1, -2, -5});
    cam->sceneObject()->transform().set_rotation(Quaternion::Euler(10, -20, 0));
    const Matrix4x4 computed = cam->projectionMatrix();
    // an off-centre frustum: the near plane spans x -0.9..0.3 and y -0.2..0.4
    const Matrix4x4 offCentre = Matrix4x4::Frustum(-0.9f, 0.3f, -0.2f, 0.4f, 1, 100);
    cam->set_projectionMatrix(offCentre);
    EXPECT_TRUE(cam->hasCustomProjection());
    EXPECT_EQ(cam->projectionMatrix(), offCentre);

    const Transform& t = cam->sceneObject()->transform();
    // the viewport centre lies on the frustum's own centre line, not on forward
    const Vector3 centre = cam->ViewportToWorldPoint({0.5f, 0.5f, 10});
    // Undoing the camera's position and rotation leaves camera space. The near plane's centre is
    // ((-0.9 + 0.3) / 2, (-0.2 + 0.4) / 2) = (-0.3, 0.1) at distance 1, so ten times that at
    // distance 10.
    ExpectNear(Quaternion::Inverse(t.rotation()) * (centre - t.position()), {-3, 1, 10});
    ExpectNear(cam->WorldToViewportPoint(centre), {0.5f, 0.5f, 10});
    const Ray ray = cam->ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(ray.GetPoint(Vector3::Dot(centre - ray.origin, ray.direction)), centre, 2e-3f);
    for (const Vector3& p : {Vector3(0, 0, 3), Vector3(2, 1, 8), Vector3(-1, -3, 20)}) {
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 2e-3f);
        const Ray r = cam->ScreenPointToRay(cam->WorldToScreenPoint(p));
        ExpectNear(r.GetPoint(Vector3::Dot(p - r.origin, r.direction)), p, 2e-3f);
    }
    // an orthographic one that is off-centre as well
    cam->set_projectionMatrix(Matrix4x4::Ortho(0, 4, -1, 1, 1, 100));
    // The left edge of 0..4 and the middle of -1..1 are both 0, and depth shifts neither in a
    // parallel projection.
    ExpectNear(Quaternion::Inverse(t.rotation()) * (cam->ViewportToWorldPoint({0, 0.5f, 7}) - t.position()), {0, 0, 7});
    // The camera is still set to perspective here; the parallel ray comes from the matrix that was
    // set.
    ExpectNear(cam->ViewportPointToRay({0.5f, 0.5f, 0}).direction, t.forward());

    cam->ResetProjectionMatrix();
    EXPECT_FALSE(cam->hasCustomProjection());
    // Nothing that feeds the computed matrix changed since it was saved, so the reset must give
    // back an equal one.
    EXPECT_EQ(cam->projectionMatrix(), computed);
    ExpectNear(Quaternion::Inverse(t.rotation()) * (cam->ViewportToWorldPoint({0.5f, 0.5f, 10}) - t.position()),
               {0, 0, 10});
}

TEST_F(CameraTest, MainCameraTagAndDepthOrder) {
    Camera* a = MakeCamera("a", 3);
    Camera* b = MakeCamera("b", -2);
    Camera* c = MakeCamera("c", 1);
    EXPECT_EQ(Camera::main(), nullptr);
    c->set_tag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), c);
    // Cameras are listed by ascending depth, -2, 1, 3, not in the order they were made.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, c, a}));
    // An inactive object takes its camera out of both lookups, though the tag stays on it.
    c->sceneObject()->set_active(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b, a}));
    engine::Destroy(a);
    world->FlushDestroyed();
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{b}));
}

TEST_F(CameraTest, PixelRectFollowsTheTarget) {
    Camera* cam = MakeCamera();
    cam->set_rect(Rect(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(cam->pixelRect(), Rect(32, 16, 32, 16));
    cam->set_targetTexture(RenderTexture::Create(128, 72, 24));
    EXPECT_EQ(cam->pixelRect(), Rect(64, 36, 64, 36));
    cam->set_pixelRect(Rect(0, 0, 128, 36));
    // Pixels are turned back into fractions of the 128 x 72 target: 36 / 72 = 0.5.
    EXPECT_EQ(cam->rect(), Rect(0, 0, 1, 0.5f));
    EXPECT_EQ(cam->pixelWidth(), 128);
    EXPECT_EQ(cam->pixelHeight(), 36);
    cam->set_aspect(1.5f);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
    cam->ResetAspect();
    // The reset aspect is that of the camera's pixel rect, 128 x 36, not of the whole target.
    EXPECT_FLOAT_EQ(cam->aspect(), 128.0f / 36.0f);
}

TEST(MeshTest, BoundsClearAndIndicesOfBothTopologies) {
    Mesh m;
    m.set_vertices({{0, 0, 0}, {2, -1, 0}, {1, 3, -0.5f}});
    m.set_triangles({0, 1, 2});
    m.SetIndices({0, 1, 1, 2}, MeshTopology::Lines);
    // Writing line indices leaves the triangle indices in place; each topology has its own list.
    EXPECT_EQ(m.GetIndices(MeshTopology::Triangles).size(), 3u);
    EXPECT_EQ(m.lines().size(), 4u);
    m.RecalculateBounds();
    EXPECT_EQ(m.bounds().min(), Vector3(0, -1, -0.5f));
    EXPECT_EQ(m.bounds().max(), Vector3(2, 3, 0));
    auto uv = m.uv();
    EXPECT_TRUE(uv.empty());
    m.set_uv({{0, 0}, {1, 0}, {0, 1}});
    uv = m.uv();
    uv[0] = {5, 5}; // a copy: the mesh keeps its own until written back
    EXPECT_EQ(m.uv()[0], Vector2(0, 0));
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
    EXPECT_TRUE(m.triangles().empty());
    EXPECT_TRUE(m.lines().empty());
    // With no vertices left the bounds collapse to zero size.
    m.RecalculateBounds();
    EXPECT_EQ(m.bounds().size(), Vector3(0, 0, 0));
}

// Opaque vertex colours: none to draw, or every alpha 1; worked out again after a write.
TEST(MeshTest, ColorsAreOpaqueWhenEveryDrawnAlphaIsOne) {
    Mesh m;
    m.set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(m.colorsOpaque()); // the colour input reads white
    m.set_colors({Color::red(), Color::white(), Color(0, 0, 0, 1)});
    EXPECT_TRUE(m.colorsOpaque());
    m.set_colors({Color::red(), Color(1, 1, 1, 0.5f), Color::white()});
    EXPECT_FALSE(m.colorsOpaque());
    m.set_colors({Color(1, 1, 1, 0.5f)}); // not one a vertex: not drawn
    EXPECT_TRUE(m.colorsOpaque());
    m.set_colors({Color::white(), Color::white(), Color::clear()});
    EXPECT_FALSE(m.colorsOpaque());
}

TEST_F(CameraTest, RendererWorldBoundsFollowTheTransform) {
    MeshRenderer* r = MakeQuad("q", 0, -1, 2, 0, 0, Color::white());
    Transform& t = r->sceneObject()->transform();
    t.set_position({1, 1, 3});
    t.set_localScale({2, 1, 1});
    Bounds b = r->bounds();
    // The quad spans x 0..2 and y -1..0. Scale comes first, making x 0..4, then the move by (1, 1,
    // 3) gives x 1..5, y 0..1 at z 3.
    EXPECT_EQ(b.min(), Vector3(1, 0, 3));
    EXPECT_EQ(b.max(), Vector3(5, 1, 3));
    t.set_rotation(Quaternion::Euler(0, 0, 90)); // x turns to y
    // The bounds are held by value, so they are read again after the turn, which swaps the 4 x 1
    // extents to 1 x 4.
    b = r->bounds();
    EXPECT_EQ(b.size(), Vector3(1, 4, 0));
    // Its material is its own: a shared one is copied on first use.
    auto shared = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    r->set_sharedMaterial(shared);
    EXPECT_EQ(r->sharedMaterial(), shared);
    r->material()->set_color(Color::red());
    // After the first call to material(), sharedMaterial() answers with the renderer's own copy,
    // and the red tint never reaches the loaded one.
    EXPECT_NE(r->sharedMaterial(), shared);
    EXPECT_EQ(shared->color(), Color::white());
}

} // namespace
