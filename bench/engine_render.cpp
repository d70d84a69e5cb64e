// Frame cost of the renderer at 1280 x 720 with Mesa's software renderer.
//
// A list of 1,000 toolkit rows (a rounded rectangle with a label and an icon each, the
// Tav skin) of which about 15 are in view, stepped as the app steps its world (the
// frame hook draws only frames something changed in):
//   List1000Idle      nothing moves
//   List1000Scrolling the list moves every frame
//   List1000Labels    ten labels in view change their text every frame
//   List1000Redraw    nothing moves but every frame is drawn anyway (the reference)
// Figures: "cpu_ms" the main thread's CPU per frame (the CPU column), "x_redraw" that
// over List1000Redraw's, measured again in the same run. And the older figure of
// 2,000 textured quads with alpha, all in view (Draw2000TexturedAlphaQuads).
#include <benchmark/benchmark.h>

#include "bench/support/ThreadClock.h"
#include "engine/Redraw.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <ctime>
#include <list>
#include <memory>
#include <random>
#include <string>

using namespace engine;

namespace {

using benchsupport::ThreadSeconds;

// On false the benchmark is already marked as skipped and the caller must return at once. On true
// the caller owns the device and has to call Shutdown after its scene is gone, as each benchmark
// here starts a device of its own.
bool StartDevice(benchmark::State& state) {
    platform::EngineLog::SetQuiet(true);
    std::string error;
    if (GraphicsDevice::InitHeadless(1280, 720, &error)) return true;
    state.SkipWithError(("no headless OpenGL ES 3: " + error).c_str());
    return false;
}

// ---- the list --------------------------------------------------------------------

// One item on its own object (the controller the item asks for).
class Widget final : public kplIGui3dBaseController {
public:
    // The item is given this widget's address as its controller, so a Widget must not move in
    // memory after construction.
    Widget(const std::string& name, Vector3 size, SceneObject* parent) {
        obj = SceneObject::Create(name, parent);
        auto* collider = obj->AddComponent<BoxCollider>();
        collider->set_size(size);
        m_item.Init(obj, collider, this, 0);
        // The one layer the list's camera draws; on another layer the item would not appear.
        m_item.set_layer(30);
    }
    // Ends the item before its members go. The scene object itself belongs to the world, which is
    // why List clears its widgets before it resets the world.
    ~Widget() override { m_item.Term(); }
    // The interface asks for a changeable item from a const method, hence the cast.
    kplIGui3dItem* item() const override { return const_cast<kplGui3dItem*>(&m_item); }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    kplGui3dItem& it() { return m_item; }

    SceneObject* obj = nullptr;

private:
    kplGui3dItem m_item;
};

constexpr int kRows = 1000;
// The view is 2 units high, so 2 / 0.13 gives about 15 rows in view of a list 130 units long.
constexpr float kRowHeight = 0.13f;

// Holds the whole scene of one benchmark. The clock is declared before the world, which keeps a
// pointer to it.
struct List {
    platform::FakeClock clock;
    std::unique_ptr<World> world;
    std::shared_ptr<kplGui3dSkinPro> skin;
    SceneObject* content = nullptr;
    // A std::list, because its elements keep their address as more are added: items point back to
    // their widgets, and rowLabels points into labels.
    std::list<Widget> widgets;
    std::list<kplGui3dMeshText> labels;
    // Index equals row number, which is how the label motion finds the rows at the top.
    std::vector<kplGui3dMeshText*> rowLabels;
    kpl::DelegateToken hook{};

    List() {
        world = std::make_unique<World>(&clock);
        // Clears what an earlier benchmark may have left in the shared fields. It has to come
        // before the skin is stored there, and the skin before the first widget is made.
        kpl::Stage::Gui::System::ResetFields();
        skin = std::make_shared<kplGui3dSkinPro>();
        skin->Init(kplEGui3dSkinPro::Tav);
        kpl::Stage::Gui::System::fields().m_skin = skin;
        SceneObject* camObj = world->CreateObject("camera");
        camObj->transform().set_position({0, 0, -10});
        auto* camera = camObj->AddComponent<Camera>();
        camera->set_orthographic(true);
        camera->set_orthographicSize(1);
        camera->set_nearClipPlane(0.1f);
        camera->set_farClipPlane(100);
        camera->set_backgroundColor({0.12f, 0.13f, 0.16f, 1});
        // Draws layer 30 only, so the list object, each item and each label must be set to that
        // layer.
        camera->set_cullingMask(1 << 30);

        content = world->CreateObject("list");
        content->set_layer(30);
        content->transform().set_position({-1.6f, 0.95f, 0});
        const auto icons = skin->icons();
        const auto& names = skin->iconsNames();
        for (int i = 0; i < kRows; ++i) {
            // This reference is still used after the icon is added to the same container, which
            // only works because a std::list does not move its elements.
            Widget& row =
                widgets.emplace_back("row" + std::to_string(i), Vector3(3.2f, kRowHeight - 0.01f, 0), content);
            // Row i hangs 0.13 * i below the list's origin at y 0.95. Row 15 therefore starts at
            // 0.95 - 1.95 = -1, the lower edge of the view, which leaves rows 0 to 14 visible.
            row.obj->transform().set_localPosition({0, -kRowHeight * static_cast<float>(i), 0});
            auto* mesh = row.it().gui3dMesh();
            mesh->set_cornerRadius(0.03f);
            mesh->set_cornerResolution(4);
            mesh->set_color({0.22f, 0.25f, 0.32f, 1});
            mesh->Update();

            Widget& icon = widgets.emplace_back("icon", Vector3(0.1f, 0.1f, 0), row.obj);
            // The slightly negative z brings the icon nearer to the camera, which stands at z -10,
            // so it lies in front of its row. The label uses the same offset.
            icon.obj->transform().set_localPosition({0.02f, -0.015f, -0.001f});
            // Without an icon sheet or names the icon stays an untextured quad, and the modulo
            // below never divides by zero.
            if (icons && !names.empty()) {
                // The cell holds the size in x and y and the offset in z and w. Names are used in
                // turn, and all icons share the one texture.
                const Vector4 cell = icons->Get(names[static_cast<std::size_t>(i) % names.size()]);
                icon.it().gui3dMesh()->set_texture(icons->texture());
                icon.it().gui3dMesh()->set_textureSize({cell.x, cell.y});
                icon.it().gui3dMesh()->set_textureOffset({cell.z, cell.w});
            }
            icon.it().gui3dMesh()->Update();

            kplGui3dMeshText& label = labels.emplace_back(0);
            label.Init();
            label.gameObject()->set_layer(30);
            label.transform()->SetParent(&row.obj->transform(), false);
            label.transform()->set_localPosition({0.15f, 0, -0.001f});
            label.set_containerSize({2.8f, kRowHeight - 0.01f, 0});
            label.set_fontSize(0.06f);
            label.set_anchor(TextAnchor::MiddleLeft);
            label.set_text("Row " + std::to_string(i) + " - kitchen light");
            label.Update();
            rowLabels.push_back(&label);
        }
        // Installed only once the rows exist, so the step that follows draws the full list and
        // takes the first uploads out of the measured frames.
        hook = RenderPipeline::Install(*world);
        Step(); // first uploads
    }
    // Labels and widgets end while the world with their objects still exists. The shared fields
    // let go of the skin before this object does, and loaded resources are released last. All of
    // it needs the device, so a List must be gone before GraphicsDevice::Shutdown.
    ~List() {
        for (auto& l : labels) l.Term();
        labels.clear();
        widgets.clear();
        world.reset();
        kpl::Stage::Gui::System::ResetFields();
        skin.reset();
        Resources::UnloadAll();
    }
    void Step() {
        // One frame at 60 per second.
        clock.Advance(std::chrono::microseconds(16667));
        world->Step();
        GraphicsDevice::WaitIdle(); // the software renderer finishes the frame
    }
};

enum class Motion { Idle, Scrolling, Labels, Redraw };

// Main-thread CPU seconds per frame of `frames` frames of the motion.
double FrameSeconds(List& list, Motion motion, int frames, int& frame) {
    const double t0 = ThreadSeconds();
    for (int i = 0; i < frames; ++i, ++frame) {
        switch (motion) {
        case Motion::Idle: break;
        case Motion::Scrolling: {
            // Down and back over 300 frames, by 0.01 a frame.
            const int step = frame % 300;
            // Rises for 150 frames and returns over the next 150. Frame 60 gives y 1.55, frame 150
            // the peak of 2.45, and frame 200 is back at 1.95.
            const float y = 0.95f + 0.01f * static_cast<float>(step < 150 ? step : 300 - step);
            list.content->transform().set_position({-1.6f, y, 0});
            break;
        }
        case Motion::Labels:
            // Rows 0 to 9 all lie in view when the list is at rest. The number in the text differs
            // from that of the frame before, so each set_text is a real change.
            for (int k = 0; k < 10; ++k) {
                kplGui3dMeshText* label = list.rowLabels[static_cast<std::size_t>(k)];
                label->set_text("Row " + std::to_string(k) + " - " + std::to_string(frame % 1000) + " %");
                label->Update();
            }
            break;
        // Has to come before the step, whose frame hook would otherwise find nothing changed and
        // skip the drawing.
        case Motion::Redraw: Redraw::MarkDirty(); break;
        }
        list.Step();
    }
    return (ThreadSeconds() - t0) / frames;
}

void RunList(benchmark::State& state, Motion motion) {
    if (!StartDevice(state)) return;
    {
        // The inner scope destroys the list before the device is shut down.
        List list;
        int frame = 0;
        // Sixty forced redraws on this very list give the figure to divide by, so machine speed
        // largely cancels out. They also move the frame counter to 60, where the measured motion
        // begins.
        const double reference = FrameSeconds(list, Motion::Redraw, 60, frame);
        // Read after the reference frames so that they are not counted. The "drawn" figure is then
        // 1 if each measured frame was drawn and 0 if none was.
        const auto drawnBefore = Redraw::framesDrawn();
        double cpu = 0;
        for (auto _ : state) cpu += FrameSeconds(list, motion, 1, frame);
        const double n = static_cast<double>(state.iterations());
        // Figures of a single frame, not averages over the run.
        const auto stats = RenderPipeline::lastFrame();
        state.counters["cpu_ms"] = 1e3 * cpu / n;
        state.counters["redraw_ms"] = 1e3 * reference;
        // With 0.3 s over 300 frames and a reference of 4 ms, this is 1 ms / 4 ms = 0.25.
        state.counters["x_redraw"] = reference > 0 ? cpu / n / reference : 0;
        state.counters["drawn"] = static_cast<double>(Redraw::framesDrawn() - drawnBefore) / n;
        state.counters["draw_calls"] = stats.drawCalls;
        state.counters["culled"] = stats.culled;
    }
    GraphicsDevice::Shutdown();
}

void BM_List1000Idle(benchmark::State& state) { RunList(state, Motion::Idle); }
void BM_List1000Scrolling(benchmark::State& state) { RunList(state, Motion::Scrolling); }
void BM_List1000Labels(benchmark::State& state) { RunList(state, Motion::Labels); }
void BM_List1000Redraw(benchmark::State& state) { RunList(state, Motion::Redraw); }
BENCHMARK(BM_List1000Idle)->Unit(benchmark::kMillisecond)->Iterations(300);
// 300 iterations are exactly one trip down and back, so each position of the scroll weighs the
// same in the mean.
BENCHMARK(BM_List1000Scrolling)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_List1000Labels)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_List1000Redraw)->Unit(benchmark::kMillisecond)->Iterations(300);

// The draw list of the list's camera alone (no GL): walking, culling and sorting.
void BM_List1000CollectDrawList(benchmark::State& state) {
    // The timed call needs no GL, but building the list does, as its constructor draws a first
    // frame.
    if (!StartDevice(state)) return;
    {
        List list;
        Camera* camera = Camera::allCameras().front();
        // Kept outside the loop so its memory can be reused from one call to the next.
        std::vector<RenderPipeline::DrawItem> items;
        for (auto _ : state) {
            RenderPipeline::CollectDrawList(*camera, items);
            benchmark::DoNotOptimize(items.data());
        }
        state.counters["items"] = static_cast<double>(items.size());
    }
    GraphicsDevice::Shutdown();
}
BENCHMARK(BM_List1000CollectDrawList)->Unit(benchmark::kMillisecond);

// ---- 2,000 quads -----------------------------------------------------------------

constexpr int kQuads = 2000;

struct Quads {
    platform::FakeClock clock;
    std::unique_ptr<World> world;
};

// Returned by pointer because the world holds the address of the clock inside this struct, which
// must not move.
std::unique_ptr<Quads> makeQuads() {
    auto s = std::make_unique<Quads>();
    s->world = std::make_unique<World>(&s->clock);
    SceneObject* camObj = s->world->CreateObject("camera");
    camObj->transform().set_position({0, 0, -100});
    auto* camera = camObj->AddComponent<Camera>();
    camera->set_orthographic(true);
    camera->set_orthographicSize(1);
    camera->set_clearFlags(CameraClearFlags::SolidColor);
    camera->set_cullingMask(1 << 30);

    auto texture = Texture2D::Create(64, 64);
    // Squares of 8 pixels alternate between half and full opacity: pixel (0, 0) has alpha 0.5 and
    // pixel (9, 0) has 1.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            texture->SetPixel(x, y, Color(x / 63.0f, y / 63.0f, 0.5f, ((x / 8 + y / 8) % 2) ? 1.0f : 0.5f));
    texture->Apply();
    auto base = Material::Load("kpl/materials/kpl_cg_rgba_uv");
    std::mt19937 rng(7);
    // The seed is fixed, so the layout is the same on each run. The ranges keep at least part of
    // each 0.1 wide quad inside the view, which reaches about 1.78 to either side and 1 up and
    // down.
    std::uniform_real_distribution<float> px(-1.7f, 1.6f), py(-0.95f, 0.85f), pc(0.2f, 1.0f);
    for (int i = 0; i < kQuads; ++i) {
        SceneObject* o = s->world->CreateObject("quad");
        o->set_layer(30);
        // A hundred depths, 0.0001 apart, with 20 quads sharing each.
        o->transform().set_position({px(rng), py(rng), -0.0001f * static_cast<float>(i % 100)});
        auto mesh = Mesh::Create();
        const float w = 0.1f, h = 0.1f;
        // The origin is the top left corner and the quad extends right and down. The two triangles
        // below share the edge between corners 1 and 2.
        mesh->set_vertices({{0, 0, 0}, {0, -h, 0}, {w, 0, 0}, {w, -h, 0}});
        mesh->set_uv({{0, 1}, {0, 0}, {1, 1}, {1, 0}});
        mesh->set_colors(std::vector<Color>(4, Color::white()));
        mesh->set_normals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
        mesh->set_triangles({0, 2, 1, 3, 1, 2});
        mesh->RecalculateBounds();
        o->AddComponent<MeshFilter>()->set_mesh(mesh);
        auto* r = o->AddComponent<MeshRenderer>();
        // Each quad gets its own copy, so setting a colour changes neither the loaded material nor
        // the other quads. The texture is shared.
        r->set_material(Material::Copy(*base));
        r->sharedMaterial()->set_color(Color(pc(rng), pc(rng), pc(rng), 0.8f));
        r->sharedMaterial()->set_mainTexture(texture);
    }
    return s;
}

void BM_Draw2000TexturedAlphaQuads(benchmark::State& state) {
    if (!StartDevice(state)) return;
    {
        auto scene = makeQuads();
        // RenderFrame is called directly, without stepping the world, so every iteration draws
        // although nothing moves.
        RenderPipeline::RenderFrame(); // first uploads of textures and meshes
        GraphicsDevice::WaitIdle();
        for (auto _ : state) {
            RenderPipeline::RenderFrame();
            GraphicsDevice::WaitIdle();
        }
        state.counters["draw_calls"] = RenderPipeline::lastFrame().drawCalls;
    }
    GraphicsDevice::Shutdown();
}
// Measured in wall time, which includes waiting for the renderer to finish; the main thread's CPU
// time would miss work done on other threads.
BENCHMARK(BM_Draw2000TexturedAlphaQuads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
