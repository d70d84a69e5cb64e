#pragma once
// Small scenes for the rendering tests: a world on a fake clock, cameras and quads.
#include "tests/engine/render/RenderTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "platform/Clock.h"

#include <memory>
#include <string>

namespace render_test {

class SceneTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        if (IsSkipped()) return;
        world = std::make_unique<engine::World>(&clock);
    }
    void TearDown() override {
        world.reset();
        HeadlessTest::TearDown();
    }

    // An orthographic camera at (0, 0, -10) looking along +z, orthographic size 1,
    // clearing to opaque black.
    engine::Camera* MakeCamera(const std::string& name = "camera", float depth = 0) {
        engine::SceneObject* o = world->CreateObject(name);
        o->transform().set_position({0, 0, -10});
        auto* c = o->AddComponent<engine::Camera>();
        c->set_orthographic(true);
        c->set_orthographicSize(1);
        c->set_nearClipPlane(0.1f);
        c->set_farClipPlane(100);
        c->set_backgroundColor({0, 0, 0, 1});
        c->set_depth(depth);
        return c;
    }

    // A quad from (x0, y0) to (x1, y1) at depth z with the material at `path`
    // (its own copy) coloured `color`.
    engine::MeshRenderer* MakeQuad(const std::string& name, float x0, float y0, float x1, float y1, float z,
                                   const engine::Color& color, const std::string& path = "kpl/materials/kpl_cg_rgba_uv",
                                   int layer = 0) {
        engine::SceneObject* o = world->CreateObject(name);
        o->set_layer(layer);
        o->transform().set_position({0, 0, z});
        auto mesh = engine::Mesh::Create();
        mesh->set_vertices({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
        mesh->set_uv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->set_triangles({0, 2, 1, 0, 3, 2});
        mesh->RecalculateBounds();
        o->AddComponent<engine::MeshFilter>()->set_mesh(mesh);
        auto* r = o->AddComponent<engine::MeshRenderer>();
        auto m = engine::Material::Load(path);
        EXPECT_TRUE(m) << path;
        if (m) {
            r->set_material(engine::Material::Copy(*m));
            r->sharedMaterial()->set_color(color);
        }
        return r;
    }

    platform::FakeClock clock;
    std::unique_ptr<engine::World> world;
};

} // namespace render_test
