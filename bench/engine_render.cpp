// Frame cost of the renderer on a GUI-like scene: 2,000 textured quads with alpha
// on one orthographic camera at 1280 x 720, drawn with Mesa's software renderer
// (figure: ms per frame = the Time column; CPU is the main thread's share), and the
// scene traversal and sorting alone.
#include <benchmark/benchmark.h>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "platform/Clock.h"

#include <memory>
#include <random>

using namespace engine;

namespace {

constexpr int kQuads = 2000;

struct Scene {
    platform::FakeClock clock;
    std::unique_ptr<World> world;
    Camera* camera = nullptr;
};

std::unique_ptr<Scene> makeScene() {
    auto s = std::make_unique<Scene>();
    s->world = std::make_unique<World>(&s->clock);
    SceneObject* camObj = s->world->CreateObject("camera");
    camObj->transform().set_position({0, 0, -100});
    s->camera = camObj->AddComponent<Camera>();
    s->camera->set_orthographic(true);
    s->camera->set_orthographicSize(1);
    s->camera->set_clearFlags(CameraClearFlags::SolidColor);
    s->camera->set_cullingMask(1 << 30);

    auto texture = Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            texture->SetPixel(x, y, Color(x / 63.0f, y / 63.0f, 0.5f, ((x / 8 + y / 8) % 2) ? 1.0f : 0.5f));
    texture->Apply();
    auto base = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> px(-1.7f, 1.6f), py(-0.95f, 0.85f), pc(0.2f, 1.0f);
    for (int i = 0; i < kQuads; ++i) {
        SceneObject* o = s->world->CreateObject("quad");
        o->set_layer(30);
        o->transform().set_position({px(rng), py(rng), -0.0001f * static_cast<float>(i % 100)});
        auto mesh = Mesh::Create();
        const float w = 0.1f, h = 0.1f;
        mesh->set_vertices({{0, 0, 0}, {0, -h, 0}, {w, 0, 0}, {w, -h, 0}});
        mesh->set_uv({{0, 1}, {0, 0}, {1, 1}, {1, 0}});
        mesh->set_colors(std::vector<Color>(4, Color::white()));
        mesh->set_normals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
        mesh->set_triangles({0, 2, 1, 3, 1, 2});
        mesh->RecalculateBounds();
        o->AddComponent<MeshFilter>()->set_mesh(mesh);
        auto* r = o->AddComponent<MeshRenderer>();
        r->set_material(Material::Copy(*base));
        r->sharedMaterial()->set_color(Color(pc(rng), pc(rng), pc(rng), 0.8f));
        r->sharedMaterial()->set_mainTexture(texture);
    }
    return s;
}

void BM_Draw2000TexturedAlphaQuads(benchmark::State& state) {
    std::string error;
    if (!GraphicsDevice::InitHeadless(1280, 720, &error)) {
        state.SkipWithError(("no headless OpenGL ES 3: " + error).c_str());
        return;
    }
    auto scene = makeScene();
    RenderPipeline::RenderFrame(); // first uploads of textures and meshes
    GraphicsDevice::WaitIdle();
    for (auto _ : state) {
        RenderPipeline::RenderFrame();
        GraphicsDevice::WaitIdle(); // the software renderer finishes the frame
    }
    state.counters["draw_calls"] = RenderPipeline::lastFrame().drawCalls;
    scene.reset();
    GraphicsDevice::Shutdown();
}
BENCHMARK(BM_Draw2000TexturedAlphaQuads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TraverseAndSort2000Quads(benchmark::State& state) {
    auto scene = makeScene();
    std::vector<RenderPipeline::DrawItem> items;
    for (auto _ : state) {
        RenderPipeline::CollectDrawList(*scene->camera, items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_TraverseAndSort2000Quads)->Unit(benchmark::kMillisecond);

} // namespace
