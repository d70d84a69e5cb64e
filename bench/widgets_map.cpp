// Cost of a map plan: a zoomable image container in map form holding 500 toolkit buttons
// at fractions of the plan, on a started GUI system at 1280 x 720, drawn with Mesa's
// software renderer:
//   BM_LayoutMap: the container's Update (the layout pass places and sizes every
//     widget). Figure: widget_us (microseconds per widget).
//   BM_PanMap: frames in which one finger pans the plan (the scripted pointer handed to
//     the container's selectable), beside frames in which nothing changes, in the same
//     run; the main thread's CPU time of each frame (step and draw). Figures: pan_ms,
//     static_ms and ratio (pan over static).
#include <benchmark/benchmark.h>

#include "bench/support/ThreadClock.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "platform/Clock.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplPointerInput.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "widgets/containers/kplGui3dTavZoomableButtonPro.h"

#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWidgets = 500;

class BenchHost final : public engine::Component {};

using benchsupport::ThreadSeconds;

struct Scene {
    platform::FakeClock clock;
    std::unique_ptr<engine::World> world;
    kplPointerInput pointer;

    Scene() {
        world = std::make_unique<engine::World>(&clock);
        engine::Screen::SetSize(1280, 720);
        kplGui3dPanels::InstallCreators();
        auto* host = engine::SceneObject::Create("host")->AddComponent<BenchHost>();
        kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);
        engine::InputSystem::Attach(*world);
        kplPointerInput::set_source([this] { return pointer; });
    }
    ~Scene() {
        kplPointerInput::set_source(nullptr);
        engine::InputSystem::Detach(*world);
        kpl::Stage::Gui::System::Term();
        world.reset();
        engine::Input::Reset();
    }
    double Frame() {
        const double t0 = ThreadSeconds();
        world->StepFrames(1, clock, kFrame);
        engine::RenderPipeline::RenderFrame();
        engine::GraphicsDevice::WaitIdle();
        return ThreadSeconds() - t0;
    }
};

// A plan of 2.4 x 1.35 in the middle of the view with `n` buttons in a grid.
kplGui3dTavZoomableButtonProController& MakePlan(int n) {
    auto* obj = engine::SceneObject::Create("plan");
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
    auto& plan = obj->AddComponent<kplGui3dTavZoomableButtonPro>()->controller();
    kplIGui3dItem* item = plan.item();
    item->set_layer(kpl::Stage::Gui::System::mainLayerID());
    item->set_size({2.4f, 1.35f, 0});
    item->transform()->set_position({-1.2f, 0.675f, 0});
    const int columns = 25;
    for (int i = 0; i < n; ++i) {
        kplIGui3dButtonProController* button = kpl::Stage::Gui::System::CreateButton();
        button->set_label(std::to_string(i + 1));
        const float x = static_cast<float>(i % columns) / columns, y = static_cast<float>(i / columns) / 20;
        plan.addChildren(button, {x, y, -0.01f - 0.0001f * static_cast<float>(i)}, {0.03f, 0.04f});
    }
    plan.Update();
    return plan;
}

bool StartDevice(benchmark::State& state) {
    std::string error;
    if (engine::GraphicsDevice::InitHeadless(1280, 720, &error)) return true;
    state.SkipWithError(("no headless OpenGL ES 3: " + error).c_str());
    return false;
}

void BM_LayoutMap(benchmark::State& state) {
    Scene scene;
    auto& plan = MakePlan(kWidgets);
    double total = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        plan.Update();
        total += ThreadSeconds() - t0;
    }
    state.counters["widget_us"] = total / (static_cast<double>(state.iterations()) * kWidgets) * 1e6;
}
BENCHMARK(BM_LayoutMap)->Unit(benchmark::kMillisecond)->Iterations(20);

// One selection record on the plan with the pointer at pixel (x, y).
void Send(Scene& s, kplGui3dTavZoomableButtonProController& plan, kplSelectionManager::EState state, float x, float y) {
    s.pointer.isTouch = true;
    s.pointer.touchCount = state == kplSelectionManager::EState::Up ? 0 : 1;
    s.pointer.position = s.pointer.touch0 = {x, y};
    auto d = std::make_shared<kplSelectionManager::SelectionData>();
    d->camera = kpl::Stage::Gui::System::mainCamera()->camera();
    d->eState = state;
    d->objectOver = plan.item()->gameObject();
    plan.item()->selectable()->kplOnSelctionManager(d);
}

void BM_PanMap(benchmark::State& state) {
    if (!StartDevice(state)) return;
    {
        Scene scene;
        auto& plan = MakePlan(kWidgets);
        for (int i = 0; i < 30; ++i) scene.Frame();
        double pan = 0, still = 0;
        long long panFrames = 0, stillFrames = 0;
        for (auto _ : state) {
            Send(scene, plan, kplSelectionManager::EState::Down, 640, 360);
            scene.Frame();
            for (int i = 1; i <= 60; ++i) {
                const float x = 640 + static_cast<float>(i % 30 < 15 ? i % 30 : 30 - i % 30) * 8;
                const double t0 = ThreadSeconds();
                Send(scene, plan, kplSelectionManager::EState::Drag, x, 360);
                scene.world->StepFrames(1, scene.clock, kFrame);
                engine::RenderPipeline::RenderFrame();
                engine::GraphicsDevice::WaitIdle();
                pan += ThreadSeconds() - t0;
                ++panFrames;
            }
            Send(scene, plan, kplSelectionManager::EState::Up, 640, 360);
            for (int i = 0; i < 60; ++i) {
                still += scene.Frame();
                ++stillFrames;
            }
        }
        state.counters["pan_ms"] = panFrames ? pan / static_cast<double>(panFrames) * 1e3 : 0;
        state.counters["static_ms"] = stillFrames ? still / static_cast<double>(stillFrames) * 1e3 : 0;
        state.counters["ratio"] =
            still > 0 ? (pan / static_cast<double>(panFrames)) / (still / static_cast<double>(stillFrames)) : 0;
    }
    engine::GraphicsDevice::Shutdown();
}
BENCHMARK(BM_PanMap)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
