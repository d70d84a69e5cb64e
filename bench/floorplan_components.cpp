// The floor-plan scene with its own component factory (Tav skin, 1280 x 720, no drawing).
//  - BM_BuildWithFactory: a project of 2 dock entries of 5 maps, 100 placements per map
//    (1,000 widgets of ten types through kplRuvoComponentFactory: a switch, a slider, a
//    shutter, a lock, an information widget with text formats, a thermostat, a pulse, an
//    information text, a label and a choice), built one step per frame from its project
//    database until the end callback. In the same run 1,000 bare classic buttons are made.
//    Figures: frames, build_ms (start to the end callback), buttons_ms (the 1,000 buttons)
//    and ratio (build over buttons).
#include <benchmark/benchmark.h>

#include "bench/support/ThreadClock.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "platform/Clock.h"
#include "platform/Delegate.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "tools/make-project/ProjectBuilder.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class BenchHost final : public engine::Component {};

using benchsupport::ThreadSeconds;

// Ten component definitions, one per type, and the icons a placement of each draws.
struct Kind {
    const char* definition; // the members after "UId"
    const char* icons;
};
const Kind kKinds[] = {
    {R"("type":"switch","reversed":"false")", R"(["a","b"])"},
    {R"("type":"slider","values":[{"to":30},{"to":70},{"to":100}])", R"(["a","b","a"])"},
    {R"("type":"shutter")", R"(["a","b","a"])"},
    {R"("type":"lock","password":"2468","reversed":"false")", R"(["a","b"])"},
    {R"("type":"info","textFormat":{"format":[{"digits":"1","decimals":"1","div":"1","suffix":"W"},)"
     R"({"digits":"4","decimals":"2","div":"1000","suffix":"kW"}]})",
     R"(["b"])"},
    {R"("type":"thermostat")", R"(["a","b","a","b"])"},
    {R"("type":"pulse")", R"(["a","b"])"},
    {R"("type":"info-text","text-0":"Closed","color-0":"FFFFFF","text-1":"Open","color-1":"81C784")", R"(["a","b"])"},
    {R"("type":"label")", R"(["a"])"},
    {R"("type":"combo","values":[{"description":"Day"},{"description":"Night"}])", R"(["a","b"])"},
};

// The description of the generated project: one sheet, 100 components, one user.
std::string Description() {
    std::string d = R"({"floorplan":{"sheets":[{"id":"s","path":"img/s.png","cell":64,"columns":2,)"
                    R"("icons":[{"name":"a","glyph":"f015"},{"name":"b","glyph":"f0eb"}]}],"components":[)";
    for (int c = 0; c < 100; ++c)
        d += (c ? "," : "") + std::string(R"({"UId":")") + std::to_string(1000 + c) + R"(",)" +
             kKinds[c % 10].definition + "}";
    d += R"(],"users":[{"name":"u","leftBar":400,"topBar":240,"canvas":{"w":1920,"h":1080},"dock":[)";
    for (int e = 0; e < 2; ++e) {
        d += std::string(e ? "," : "") + R"({"name":"E)" + std::to_string(e) + R"(","icon":"a","maps":[)";
        for (int m = 0; m < 5; ++m) {
            d += std::string(m ? "," : "") + R"({"name":"M)" + std::to_string(m) + R"(","icon":"b","components":[)";
            for (int p = 0; p < 100; ++p)
                d += std::string(p ? "," : "") + R"({"name":"P)" + std::to_string(p) + R"(","reference":")" +
                     std::to_string(1000 + p) + R"(","x":)" + std::to_string(180 * (p % 10)) + R"(,"y":)" +
                     std::to_string(100 * (p / 10)) + R"(,"w":96,"h":96,"icons":)" + kKinds[p % 10].icons + "}";
            d += "]}";
        }
        d += "]}";
    }
    return d + "]}]}}";
}

struct Gui {
    platform::FakeClock clock;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(&clock);
    Gui() {
        engine::Screen::SetSize(1280, 720);
        kplGui3dPanels::InstallCreators();
        auto* host = engine::SceneObject::Create("host")->AddComponent<BenchHost>();
        kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);
        kplGui3dSystem::Init(host);
        kplGui3dSystem::BuildSharedResources();
        world->StepFrames(1, clock, 1.0 / 60);
    }
    ~Gui() {
        kpl::Stage::Gui::System::Term();
        world.reset();
    }
};

void BM_BuildWithFactory(benchmark::State& state) {
    Gui gui;
    const std::filesystem::path db = std::filesystem::temp_directory_path() / "bench_floorplan_components.ruvo";
    tav::ProjectBuilder builder;
    std::string error;
    if (!builder.LoadDescription(Description(), &error) || !builder.Write(db.string(), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    double build = 0, buttons = 0, frames = 0;
    for (auto _ : state) {
        auto* object = engine::SceneObject::Create("m_scene_u");
        kplRuvoScenePlant* plant = object->AddComponent<kplRuvoScenePlant>();
        bool ended = false, failed = false;
        double end = 0;
        kpl::ScopedConnection onEnd =
            plant->controller().onEndBuildCallback().Connect([&](kplIRuvoScenePlantController&) {
                end = ThreadSeconds();
                ended = true;
            });
        kpl::ScopedConnection onFail = plant->controller().onBuildFailedCallback().Connect(
            [&](kplIRuvoScenePlantController&, const std::string&) { failed = true; });
        const double t0 = ThreadSeconds();
        plant->controller().StartBuild(nullptr, db.string(), "u");
        int steps = 1;
        while (!ended && !failed && plant->controller().isBuilding()) {
            gui.world->StepFrames(1, gui.clock, 1.0 / 60);
            ++steps;
        }
        if (!ended) {
            state.SkipWithError("the build did not reach its end");
            break;
        }
        build += end - t0;
        frames += steps;

        std::vector<kplIGui3dButtonController*> made;
        made.reserve(1000);
        const double t1 = ThreadSeconds();
        for (int i = 0; i < 1000; ++i)
            made.push_back(static_cast<kplIGui3dButtonController*>(kplGui3dSystem::Create3dButton().controller));
        buttons += ThreadSeconds() - t1;
        for (kplIGui3dButtonController* b : made)
            if (b && b->item()) b->item()->gameObject()->Destroy();

        onEnd.Disconnect();
        onFail.Disconnect();
        plant->controller().Term();
        object->Destroy();
        gui.world->FlushDestroyed();
    }
    const double n = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["frames"] = frames / n;
    state.counters["build_ms"] = build / n * 1e3;
    state.counters["buttons_ms"] = buttons / n * 1e3;
    state.counters["ratio"] = buttons > 0 ? build / buttons : 0;
    std::error_code ec;
    std::filesystem::remove(db, ec);
}
BENCHMARK(BM_BuildWithFactory)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
