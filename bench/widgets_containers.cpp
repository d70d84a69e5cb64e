// Cost of the row list (the titled side panel of a page of rows) on a started GUI system
// at 1280 x 720, drawn with Mesa's software renderer:
//   BM_UpdateRowList: Update of a row list holding 1,000 toolkit buttons as rows, beside
//     the same with 10 rows in the same run. Figures: row_us (microseconds per row with
//     1,000), ref_row_us (with 10) and ratio (their quotient: near 1 while the layout
//     stays linear in the rows).
//   BM_ScrollRowList: the content flung with the scripted pointer on the fake clock (up
//     and down in turn), the main thread's CPU time of every frame (step and draw) until
//     it rests, for 1,000 rows and for 10 rows. Figures: many_ms, few_ms (ms per sliding
//     frame) and ratio (many over few: rows outside the list are clipped, so it stays
//     near 1).
//   BM_CollectRowList: the draw lists of every camera of a frame with that list at rest,
//     for 1,000 rows and for 10. Figures: many_us, few_us (microseconds per frame) and
//     ratio (the rows out of view are not walked: near 1).
#include <benchmark/benchmark.h>

#include "bench/support/ThreadClock.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "platform/Clock.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "toolkit/panels/kplGui3dList.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "widgets/containers/kplGui3dTavRowListPro.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60;

class BenchHost final : public engine::Component {};

using benchsupport::ThreadSeconds;

struct Scene {
    platform::FakeClock clock;
    std::unique_ptr<engine::World> world;

    Scene() {
        world = std::make_unique<engine::World>(&clock);
        engine::Screen::SetSize(1280, 720);
        kplGui3dPanels::InstallCreators();
        auto* host = engine::SceneObject::Create("host")->AddComponent<BenchHost>();
        kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);
        engine::InputSystem::Attach(*world);
    }
    ~Scene() {
        engine::InputSystem::Detach(*world);
        kpl::Stage::Gui::System::Term();
        world.reset();
        engine::Input::Reset();
    }
    // One frame, drawn; returns its CPU seconds on this thread.
    double Frame() {
        const double t0 = ThreadSeconds();
        world->StepFrames(1, clock, kFrame);
        engine::RenderPipeline::RenderFrame();
        engine::GraphicsDevice::WaitIdle();
        return ThreadSeconds() - t0;
    }
};

// A row list (1 x 1.6 in the middle of the view) with `rows` labelled buttons 0.3 high.
kplGui3dTavRowListProController& MakeRowList(int rows) {
    auto* obj = engine::SceneObject::Create("rowList");
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    auto& list = obj->AddComponent<kplGui3dTavRowListPro>()->controller();
    kplIGui3dItem* item = list.item();
    item->set_layer(kpl::Stage::Gui::System::mainLayerID());
    item->set_size({1.0f, 1.6f, 0});
    item->transform()->set_position({-0.5f, 0.8f, 0});
    for (int i = 0; i < rows; ++i) {
        kplIGui3dButtonProController* row = kpl::Stage::Gui::System::CreateButton();
        row->item()->set_size({1.0f, 0.3f, 0});
        row->set_label("Row " + std::to_string(i + 1));
        row->Update();
        list.AddItem(row);
    }
    list.Update();
    return list;
}

void Destroy(kplGui3dTavRowListProController& list, Scene& s) {
    engine::Destroy(list.item()->gameObject());
    s.world->FlushDestroyed();
}

bool StartDevice(benchmark::State& state) {
    std::string error;
    if (engine::GraphicsDevice::InitHeadless(1280, 720, &error)) return true;
    state.SkipWithError(("no headless OpenGL ES 3: " + error).c_str());
    return false;
}

void BM_UpdateRowList(benchmark::State& state) {
    Scene scene;
    auto& many = MakeRowList(1000);
    auto& few = MakeRowList(10);
    double manyS = 0, fewS = 0;
    for (auto _ : state) {
        double t0 = ThreadSeconds();
        many.Update();
        manyS += ThreadSeconds() - t0;
        t0 = ThreadSeconds();
        for (int i = 0; i < 100; ++i) few.Update(); // as many rows laid out as above
        fewS += ThreadSeconds() - t0;
    }
    const double n = static_cast<double>(state.iterations()) * 1000;
    state.counters["row_us"] = manyS / n * 1e6;
    state.counters["ref_row_us"] = fewS / n * 1e6;
    state.counters["ratio"] = fewS > 0 ? manyS / fewS : 0;
    Destroy(many, scene);
    Destroy(few, scene);
}
BENCHMARK(BM_UpdateRowList)->Unit(benchmark::kMillisecond)->Iterations(10);

// A quick push in the list's middle: down, past the pixel tolerance, three steps of
// 60 pixels, released while moving (6 frames).
void Fling(Scene& s, bool up) {
    const long long f = engine::Time::frameCount() + 1;
    const int x = 640, y = 330, d = up ? 1 : -1;
    auto at = [&](int k, const std::string& cmd, int py) {
        return std::to_string(f + k) + " " + cmd + " " + std::to_string(x) + " " + std::to_string(py) + "\n";
    };
    std::string script = at(0, "mouse down 0", y) + at(1, "mouse move", y + d * 30);
    for (int i = 1; i <= 3; ++i) script += at(1 + i, "mouse move", y + d * (30 + 60 * i));
    script += at(5, "mouse up 0", y + d * 210);
    engine::InputSystem::Attach(*s.world, std::make_shared<engine::InputScript>(engine::InputScript::Parse(script)));
}

bool Sliding(kplGui3dTavRowListProController& list) {
    kplIGui3dListProController* pro = list.list();
    auto* engineList = pro && pro->item() ? pro->item()->gameObject()->GetComponent<kplGui3dList>() : nullptr;
    return engineList && engineList->controller().isSliding();
}

// Milliseconds per sliding frame of a few flings of the list.
double SlidingMs(Scene& s, kplGui3dTavRowListProController& list) {
    double total = 0;
    long long frames = 0;
    bool up = true;
    for (int k = 0; k < 4; ++k) {
        Fling(s, up);
        up = !up;
        int n = 0;
        for (; n < 6 || (Sliding(list) && n < 600); ++n) total += s.Frame();
        frames += n;
        for (int i = 0; i < 10; ++i) s.Frame(); // comes to rest
    }
    return frames ? total / static_cast<double>(frames) * 1e3 : 0;
}

void BM_ScrollRowList(benchmark::State& state) {
    if (!StartDevice(state)) return;
    {
        Scene scene;
        double many = 0, few = 0;
        for (auto _ : state) {
            auto& list = MakeRowList(1000);
            for (int i = 0; i < 30; ++i) scene.Frame();
            many += SlidingMs(scene, list);
            Destroy(list, scene);
            auto& small = MakeRowList(10);
            for (int i = 0; i < 30; ++i) scene.Frame();
            few += SlidingMs(scene, small);
            Destroy(small, scene);
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["many_ms"] = many / n;
        state.counters["few_ms"] = few / n;
        state.counters["ratio"] = few > 0 ? many / few : 0;
    }
    engine::GraphicsDevice::Shutdown();
}
BENCHMARK(BM_ScrollRowList)->Unit(benchmark::kMillisecond)->Iterations(2);

// The draw lists of every camera (walk, cull, sort; no GL) of a frame with the list at
// rest, microseconds per frame.
double CollectUs() {
    std::vector<engine::RenderPipeline::DrawItem> items;
    constexpr int kRounds = 200;
    const double t0 = ThreadSeconds();
    for (int k = 0; k < kRounds; ++k)
        for (engine::Camera* camera : engine::Camera::allCameras()) {
            engine::RenderPipeline::CollectDrawList(*camera, items);
            benchmark::DoNotOptimize(items.data());
        }
    return (ThreadSeconds() - t0) / kRounds * 1e6;
}

void BM_CollectRowList(benchmark::State& state) {
    if (!StartDevice(state)) return;
    {
        Scene scene;
        double many = 0, few = 0;
        for (auto _ : state) {
            auto& list = MakeRowList(1000);
            for (int i = 0; i < 30; ++i) scene.Frame();
            many += CollectUs();
            Destroy(list, scene);
            auto& small = MakeRowList(10);
            for (int i = 0; i < 30; ++i) scene.Frame();
            few += CollectUs();
            Destroy(small, scene);
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["many_us"] = many / n;
        state.counters["few_us"] = few / n;
        state.counters["ratio"] = few > 0 ? many / few : 0;
    }
    engine::GraphicsDevice::Shutdown();
}
BENCHMARK(BM_CollectRowList)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
