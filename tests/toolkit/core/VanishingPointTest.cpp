// A perspective camera whose vanishing point was moved: its projection is the shifted
// frustum, and what is drawn at a pixel is what a tap there hits.
#include "tests/toolkit/ScreenshotSupport.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "toolkit/core/kplGuiViewport.h"
#include "toolkit/core/kplSelectionManager.h"

#include <cmath>

using engine::Vector2;
using engine::Vector3;

namespace {

class VanishingPointTest : public toolkit_test::ScreenshotFixture {
protected:
    // A camera at the origin looking along +z with a 60 degree field of view.
    engine::Camera* MakePerspective() {
        auto* o = engine::SceneObject::Create("scene camera");
        auto* c = o->AddComponent<engine::Camera>();
        c->set_orthographic(false);
        c->set_fieldOfView(60);
        c->set_nearClipPlane(1);
        c->set_farClipPlane(100);
        c->set_backgroundColor({0, 0, 0, 1});
        return c;
    }
    // A 1 x 1 square centred on `centre`, facing the camera, that taps hit.
    static engine::SceneObject* Square(const char* name, const Vector3& centre, const engine::Color& color) {
        auto* o = engine::SceneObject::Create(name);
        o->transform().set_position(centre);
        auto mesh = engine::Mesh::Create();
        mesh->set_vertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->set_triangles({0, 2, 1, 0, 3, 2});
        mesh->RecalculateBounds();
        o->AddComponent<engine::MeshFilter>()->set_mesh(mesh);
        auto* r = o->AddComponent<engine::MeshRenderer>();
        r->set_material(engine::Material::Copy(*engine::Material::Load("kpl/materials/kpl_cg_rgba_uv")));
        r->material()->set_color(color);
        o->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
        return o;
    }
    static engine::Color32 Pixel(int x, int y) {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        if (!engine::GraphicsDevice::ReadScreenPixels(rgba, w, h)) return {};
        const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(VanishingPointTest, OffsetFrustumIsTheProjectionAndTheCentreTapHitsWhatIsDrawnThere) {
    Start(64, 48);
    if (IsSkipped()) return;
    engine::Camera* cam = MakePerspective();
    const engine::Matrix4x4 before = cam->projectionMatrix();
    kplGuiViewport::SetVanishingPoint(cam, {0.1f, -0.2f});

    // the off-centre frustum of the same size at the near plane, moved by the offset
    const float n = 1, f = 100;
    const float w = 2 * n / before(0, 0), h = 2 * n / before(1, 1);
    const float l = -w / 2 - 0.1f, r = l + w, b = -h / 2 + 0.2f, t = b + h;
    const float expected[4][4] = {{2 * n / (r - l), 0, (r + l) / (r - l), 0},
                                  {0, 2 * n / (t - b), (t + b) / (t - b), 0},
                                  {0, 0, -(f + n) / (f - n), -2 * f * n / (f - n)},
                                  {0, 0, -1, 0}};
    const engine::Matrix4x4 p = cam->projectionMatrix();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_NEAR(p(row, col), expected[row][col], 1e-5f) << row << "," << col;
    // the same again: the offset is not added twice
    kplGuiViewport::SetVanishingPoint(cam, {0.1f, -0.2f});
    EXPECT_EQ(cam->projectionMatrix(), p);

    // At distance 10 the screen centre shows the frustum's centre, (-1, 2); the point
    // straight ahead lies elsewhere on the screen now.
    Square("shifted", {(l + r) / 2 * 10, (b + t) / 2 * 10, 10}, engine::Color::red());
    Square("ahead", {0, 0, 10}, engine::Color::green());
    engine::RenderPipeline::RenderFrame();
    const engine::Color32 drawn = Pixel(32, 24);
    EXPECT_GT(drawn.r, 200);
    EXPECT_LT(drawn.g, 50);

    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::RaycastFromCamera(*cam, {32, 24}, hit));
    EXPECT_EQ(hit.sceneObject()->name(), "shifted");
    auto* manager = cam->sceneObject()->AddComponent<kplSelectionManager>();
    ASSERT_TRUE(manager->kplGetFirstObjectUnderScreen({32, 24}, hit));
    EXPECT_EQ(hit.sceneObject()->name(), "shifted");
    // the square straight ahead is hit where it is drawn
    const Vector3 ahead = cam->WorldToScreenPoint({0, 0, 10});
    const engine::Color32 aheadDrawn = Pixel(static_cast<int>(ahead.x), static_cast<int>(ahead.y));
    EXPECT_GT(aheadDrawn.g, 200);
    ASSERT_TRUE(engine::Physics::RaycastFromCamera(*cam, {ahead.x, ahead.y}, hit));
    EXPECT_EQ(hit.sceneObject()->name(), "ahead");
}

} // namespace
