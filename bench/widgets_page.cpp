// Cost of the icon widget's blink on a started GUI system at 1280 x 720, drawn with
// Mesa's software renderer:
//   BM_BlinkingIcons: 200 icon tiles of which 100 blink (their box's alpha changes every
//     0.04 s), the main thread's CPU time of every frame (step and draw), beside the same
//     200 tiles at rest in the same run. Figures: blink_ms, rest_ms (ms per frame) and
//     ratio (blink over rest: the blink changes one colour per icon and builds no
//     geometry, so it stays near 1).
#include <benchmark/benchmark.h>

#include "bench/support/ThreadClock.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "platform/Clock.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "widgets/page/kplGui3dTavIconPro.h"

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
    }
    ~Scene() {
        kpl::Stage::Gui::System::Term();
        world.reset();
    }
    double Frame() {
        const double t0 = ThreadSeconds();
        world->StepFrames(1, clock, kFrame);
        engine::RenderPipeline::RenderFrame();
        engine::GraphicsDevice::WaitIdle();
        return ThreadSeconds() - t0;
    }
};

// 200 tiles in a 20 x 10 grid over the view, the skin's "home" picture on each.
std::vector<kplGui3dTavIconProController*> MakeIcons() {
    const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    const engine::Vector4 cell = skin->tavIcons()->Get("home");
    auto record = std::make_shared<IconModel>();
    record->set_Icon(skin->tavIcons()->texture());
    record->set_IconTextureSize({cell.x, cell.y, 0});
    record->set_IconTextureOffset({cell.z, cell.w, 0});
    record->set_IconTextureColor(engine::Color32(255, 255, 255, 255));
    std::vector<kplGui3dTavIconProController*> icons;
    for (int i = 0; i < 200; ++i) {
        auto* obj = engine::SceneObject::Create("icon");
        obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
        auto& icon = obj->AddComponent<kplGui3dTavIconPro>()->controller();
        kplIGui3dItem* item = icon.item();
        item->set_layer(kpl::Stage::Gui::System::mainLayerID());
        item->set_size({0.16f, 0.19f, 0});
        item->transform()->set_position({-1.7f + 0.17f * static_cast<float>(i % 20), 0.95f - 0.2f * (i / 20), 0});
        icon.set_icon(record);
        icon.Update();
        icons.push_back(&icon);
    }
    return icons;
}

double FrameMs(Scene& s, int frames) {
    double total = 0;
    for (int i = 0; i < frames; ++i) total += s.Frame();
    return total / frames * 1e3;
}

void BM_BlinkingIcons(benchmark::State& state) {
    std::string error;
    if (!engine::GraphicsDevice::InitHeadless(1280, 720, &error)) {
        state.SkipWithError(("no headless OpenGL ES 3: " + error).c_str());
        return;
    }
    {
        Scene scene;
        std::vector<kplGui3dTavIconProController*> icons = MakeIcons();
        for (int i = 0; i < 30; ++i) scene.Frame();
        double blink = 0, rest = 0;
        for (auto _ : state) {
            for (int i = 0; i < 100; ++i) icons[static_cast<std::size_t>(2 * i)]->SetValue(true);
            blink += FrameMs(scene, 60);
            for (int i = 0; i < 100; ++i) icons[static_cast<std::size_t>(2 * i)]->SetValue(false);
            rest += FrameMs(scene, 60);
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["blink_ms"] = blink / n;
        state.counters["rest_ms"] = rest / n;
        state.counters["ratio"] = rest > 0 ? blink / rest : 0;
    }
    engine::GraphicsDevice::Shutdown();
}
BENCHMARK(BM_BlinkingIcons)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
