// Frame cost of a long list: a bordered list 1.6 units high with 1,000 labelled rows on
// a started GUI system at 1280 x 720, drawn with Mesa's software renderer. Each
// iteration flings the content with the scripted pointer on the fake clock (up and down
// in turn) and measures the main thread's CPU time of every frame (step and draw) until
// the content rests, then as many frames of the same list at rest. Figures:
// sliding_ms (ms per sliding frame, against goal_ms 4), rest_ms, and ratio
// (sliding over rest: what the moving content adds).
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
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "platform/Clock.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplGui3dList.h"
#include "toolkit/panels/kplGui3dPanels.h"

#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 1000;
constexpr double kFrame = 1.0 / 60;

class BenchHost final : public engine::Component {};

using benchsupport::ThreadSeconds;

struct Scene {
    platform::FakeClock clock;
    std::unique_ptr<engine::World> world;
    kplGui3dList* list = nullptr;

    // One frame, drawn; returns its CPU seconds on this thread.
    double Frame() {
        const double t0 = ThreadSeconds();
        world->StepFrames(1, clock, kFrame);
        engine::RenderPipeline::RenderFrame();
        engine::GraphicsDevice::WaitIdle();
        return ThreadSeconds() - t0;
    }
};

std::unique_ptr<Scene> MakeScene() {
    auto s = std::make_unique<Scene>();
    s->world = std::make_unique<engine::World>(&s->clock);
    engine::Screen::SetSize(1280, 720);
    kplGui3dPanels::InstallCreators();
    auto* host = engine::SceneObject::Create("host")->AddComponent<BenchHost>();
    kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);

    auto* obj = engine::SceneObject::Create("list");
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    s->list = obj->AddComponent<kplGui3dList>();
    kplIGui3dItem* item = s->list->item();
    item->set_layer(kpl::Stage::Gui::System::mainLayerID());
    item->set_size({1.0f, 1.6f, 0});
    item->transform()->set_position({-0.5f, 0.8f, 0});
    kplIGui3dListProController* pro = s->list->kplController();
    pro->scrollBar()->item()->set_isActive(true);
    for (int i = 0; i < kRows; ++i) {
        kplIGui3dButtonProController* row = kpl::Stage::Gui::System::CreateButton();
        row->item()->set_size({1.0f, 0.1f, 0});
        row->set_label("Row " + std::to_string(i + 1));
        row->Update();
        pro->AddItem(row, {}, false);
    }
    pro->Update();
    engine::InputSystem::Attach(*s->world);
    for (int i = 0; i < 60; ++i) s->Frame();
    return s;
}

// A quick push in the list's middle: down, past the pixel tolerance, three steps of
// 60 pixels, released while moving (6 frames).
void Fling(Scene& s, bool up) {
    const long long f = engine::Time::frameCount() + 1;
    const int x = 640, y = 360, d = up ? 1 : -1;
    auto at = [&](int k, const std::string& cmd, int py) {
        return std::to_string(f + k) + " " + cmd + " " + std::to_string(x) + " " + std::to_string(py) + "\n";
    };
    std::string script = at(0, "mouse down 0", y) + at(1, "mouse move", y + d * 30);
    for (int i = 1; i <= 3; ++i) script += at(1 + i, "mouse move", y + d * (30 + 60 * i));
    script += at(5, "mouse up 0", y + d * 210);
    engine::InputSystem::Attach(*s.world, std::make_shared<engine::InputScript>(engine::InputScript::Parse(script)));
}

void BM_FlingThousandRows(benchmark::State& state) {
    std::string error;
    if (!engine::GraphicsDevice::InitHeadless(1280, 720, &error)) {
        state.SkipWithError(("no headless OpenGL ES 3: " + error).c_str());
        return;
    }
    auto scene = MakeScene();
    double sliding = 0, rest = 0;
    long long slidingFrames = 0, restFrames = 0;
    bool up = true;
    for (auto _ : state) {
        Fling(*scene, up);
        up = !up;
        int frames = 0;
        for (; frames < 6 || (scene->list->controller().isSliding() && frames < 600); ++frames)
            sliding += scene->Frame();
        slidingFrames += frames;
        scene->Frame(); // the stop event
        for (int i = 0; i < frames; ++i) rest += scene->Frame();
        restFrames += frames;
    }
    const double slidingMs = slidingFrames ? sliding / static_cast<double>(slidingFrames) * 1e3 : 0;
    const double restMs = restFrames ? rest / static_cast<double>(restFrames) * 1e3 : 0;
    state.counters["sliding_ms"] = slidingMs;
    state.counters["rest_ms"] = restMs;
    state.counters["ratio"] = restMs > 0 ? slidingMs / restMs : 0;
    state.counters["goal_ms"] = 4;
    state.counters["frames_per_fling"] =
        static_cast<double>(slidingFrames) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    engine::InputSystem::Detach(*scene->world);
    kpl::Stage::Gui::System::Term();
    scene.reset();
    engine::Input::Reset();
    engine::GraphicsDevice::Shutdown();
}
BENCHMARK(BM_FlingThousandRows)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
