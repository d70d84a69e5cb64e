// The pan-and-zoom chart on a started GUI system (Tav skin). A chart document of five
// series of 2,000 points each (a column series of 2,000 one-step bars, an area line, two
// lines, one with a colour per point, and a mixed line of 2,000 segments).
//
// BM_BuildFiveSeries: each iteration builds the stencil chart from the document with
// BuildFromJsonData and, beside it, reads the same text with kpl::kplJson alone.
// Figures: build_ms, json_ms (main-thread CPU time per document) and ratio (build over
// the bare read: what the chart adds to reading the JSON).
//
// BM_PanFrame: the chart zoomed to twice its width at 1280 x 720, drawn with Mesa's
// software renderer; each iteration drags it with the scripted mouse (down, twelve moves
// of 20 pixels, up) and measures the main thread's CPU time of each frame (step and
// draw) while dragging, then as many frames at rest. Figures: pan_ms, still_ms, ratio
// (pan over still) and moves (visible-range changes told per drag).
#include <benchmark/benchmark.h>

#include "bench/support/ThreadClock.h"
#include "core/kplJson.h"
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
#include "platform/EngineLog.h"
#include "toolkit/charts/kplGui3dChartPro.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplGui3dPanels.h"

#include <cmath>
#include <ctime>
#include <memory>
#include <string>

namespace {

constexpr int kPoints = 2000;
constexpr double kFrame = 1.0 / 60;

class BenchHost final : public engine::Component {};

using benchsupport::ThreadSeconds;

std::string Num(double v) { return "\"" + kpl::DoubleToInvariantString(std::round(v * 1e4) / 1e4) + "\""; }

std::string Document() {
    auto x = [](int i) { return static_cast<double>(i) / (kPoints - 1); };
    auto y = [](int i, double phase) { return 0.5 + 0.4 * std::sin(i * 0.01 + phase); };
    std::string bars, area, line, coloured, colors, mixed;
    for (int i = 0; i < kPoints; ++i) {
        const char* sep = i ? "," : "";
        bars += std::string(sep) + "{\"x\":" + Num(x(i)) + ",\"w\":\"0.0004\",\"steps\":[" + Num(y(i, 0)) +
                "],\"rgba\":[\"3080FFFF\"]}";
        const std::string point = "{\"x\":" + Num(x(i)) + ",\"y\":";
        area += sep + point + Num(y(i, 1) - 0.5) + "}";
        line += sep + point + Num(y(i, 2)) + "}";
        coloured += sep + point + Num(y(i, 3)) + "}";
        colors += std::string(sep) + (i % 2 ? "\"FF0000FF\"" : "\"00FF00FF\"");
        mixed += std::string(sep) + "{\"x0\":" + Num(x(i)) + ",\"y0\":\"0\",\"x1\":" + Num(x(i)) +
                 ",\"y1\":" + Num(y(i, 4) / 4) + "}";
    }
    const std::string head = R"(,"min":"-0.5","max":"1","bg_rgba":"00000022","rgba":"FFFFFFAA")";
    return R"({"text":[{"name":"Five series","x":"0.5","y":"0.95","r":"0","s":"b","a":"uc","pt":"17"}],"data":[)"
           R"({"name":"Columns","type":"column")" +
           head + R"(,"bars":[)" + bars + "]}," + R"({"name":"Area","type":"arealine")" + head + R"(,"points":[)" +
           area + "]}," + R"({"name":"Line","type":"line")" + head + R"(,"points":[)" + line + "]}," +
           R"({"name":"Coloured","type":"line")" + head + R"(,"points":[)" + coloured + R"(],"colors":[)" + colors +
           "]}," + R"({"name":"Marks","type":"mixedline")" + head + R"(,"points":[)" + mixed + "]}]}";
}

struct Scene {
    explicit Scene(int width, int height) {
        platform::EngineLog::SetQuiet(true);
        world = std::make_unique<engine::World>(&clock);
        engine::Screen::SetSize(width, height);
        kplGui3dPanels::InstallCreators();
        auto* host = engine::SceneObject::Create("host")->AddComponent<BenchHost>();
        kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);
        auto* obj = engine::SceneObject::Create("chart");
        obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        obj->AddComponent<engine::BoxCollider>()->set_size({1, 1, 0});
        chart = &obj->AddComponent<kplGui3dCharStencilPro>()->controller();
        chart->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
        chart->item()->set_size({1.6f, 1.2f, 0});
        chart->item()->transform()->set_position({-0.8f, 0.6f, 0});
        world->StepFrames(1, clock, kFrame);
    }
    ~Scene() {
        kpl::Stage::Gui::System::Term();
        world.reset();
    }
    // One frame, drawn; returns its CPU seconds on this thread.
    double Frame() {
        const double t0 = ThreadSeconds();
        world->StepFrames(1, clock, kFrame);
        engine::RenderPipeline::RenderFrame();
        engine::GraphicsDevice::WaitIdle();
        return ThreadSeconds() - t0;
    }

    platform::FakeClock clock;
    std::unique_ptr<engine::World> world;
    kplGui3dChartProController* chart = nullptr;
};

void BM_BuildFiveSeries(benchmark::State& state) {
    Scene scene(1080, 1920);
    const std::string doc = Document();
    double build = 0, json = 0;
    for (auto _ : state) {
        double t0 = ThreadSeconds();
        scene.chart->BuildFromJsonData(doc);
        build += ThreadSeconds() - t0;
        t0 = ThreadSeconds();
        auto v = kpl::kplJson::ParseValue(doc);
        benchmark::DoNotOptimize(v);
        json += ThreadSeconds() - t0;
        scene.world->FlushDestroyed();
    }
    if (scene.chart->chartsCount() != 5) state.SkipWithError("the document was not drawn");
    const double n = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["build_ms"] = build / n * 1e3;
    state.counters["json_ms"] = json / n * 1e3;
    state.counters["ratio"] = json > 0 ? build / json : 0;
    state.counters["bytes"] = static_cast<double>(doc.size());
}
BENCHMARK(BM_BuildFiveSeries)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PanFrame(benchmark::State& state) {
    std::string error;
    if (!engine::GraphicsDevice::InitHeadless(1280, 720, &error)) {
        state.SkipWithError(("no headless OpenGL ES 3: " + error).c_str());
        return;
    }
    {
        Scene scene(1280, 720);
        scene.chart->set_isManipulable(true);
        scene.chart->BuildFromJsonData(Document());
        engine::Transform& content = scene.chart->container()->transform();
        content.set_localScale({2, 1, 1});
        content.set_localPosition({-0.8f, 0, 0});
        scene.chart->Update();
        engine::InputSystem::Attach(*scene.world);
        for (int i = 0; i < 10; ++i) scene.Frame();
        int moves = 0;
        kpl::ScopedConnection told = scene.chart->onManipulationCallback().Connect(
            [&moves](kplIGui3dChartProController*, float, float) { ++moves; });
        double pan = 0, still = 0;
        long long panFrames = 0, stillFrames = 0;
        bool right = true;
        for (auto _ : state) {
            const long long f = engine::Time::frameCount() + 1;
            const int d = right ? 20 : -20;
            right = !right;
            auto at = [&](int k, const std::string& cmd, int px) {
                return std::to_string(f + k) + " " + cmd + " " + std::to_string(px) + " 360\n";
            };
            std::string script = at(0, "mouse down 0", 640);
            for (int i = 1; i <= 12; ++i) script += at(i, "mouse move", 640 + d * i);
            script += at(13, "mouse up 0", 640 + d * 12);
            engine::InputSystem::Attach(*scene.world,
                                        std::make_shared<engine::InputScript>(engine::InputScript::Parse(script)));
            for (int i = 0; i < 14; ++i) pan += scene.Frame();
            panFrames += 14;
            for (int i = 0; i < 14; ++i) still += scene.Frame();
            stillFrames += 14;
        }
        const double panMs = panFrames ? pan / static_cast<double>(panFrames) * 1e3 : 0;
        const double stillMs = stillFrames ? still / static_cast<double>(stillFrames) * 1e3 : 0;
        state.counters["pan_ms"] = panMs;
        state.counters["still_ms"] = stillMs;
        state.counters["ratio"] = stillMs > 0 ? panMs / stillMs : 0;
        // range changes told per drag: the drags did pan
        state.counters["moves"] =
            static_cast<double>(moves) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
        engine::InputSystem::Detach(*scene.world);
    }
    engine::Input::Reset();
    engine::GraphicsDevice::Shutdown();
}
BENCHMARK(BM_PanFrame)->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
