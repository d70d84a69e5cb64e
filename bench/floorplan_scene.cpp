// The floor-plan scene on a started GUI system (Tav skin, 1280 x 720, no drawing).
//  - BM_BuildGeneratedProject: a project of 4 dock entries of 5 maps, 50 placements per
//    map (1,000 stub widgets: a classic button and a registered link each), built one
//    step per frame from its project database. Figures: frames (steps the build took),
//    step_ms (main-thread CPU time per step), build_ms (the whole build), json_ms (a bare
//    JSON read of the same project text in the same run) and ratio (build over read).
//  - BM_DispatchFrames: 10,000 frames routed over 500 links (ids 1 to 500, one link
//    each, frames round-robin). Figure: us_per_frame.
#include <benchmark/benchmark.h>

#include "bench/support/ThreadClock.h"
#include "core/kplJson.h"
#include "core/storage/Ruvo.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "floorplan/client/kplRuvoScenePlant.h"
#include "floorplan/widgets/kplRuvoParameterController.h"
#include "platform/Clock.h"
#include "protocol/Frame.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/System.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "tools/make-project/ProjectBuilder.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Carries no behaviour of its own; it exists because both GUI systems are started on a component.
class BenchHost final : public engine::Component {};

using benchsupport::ThreadSeconds;

// The description of the generated project: one sheet, 50 components, one user.
std::string Description() {
    std::string d = R"({"floorplan":{"sheets":[{"id":"s","path":"img/s.png","cell":64,"columns":2,)"
                    R"("icons":[{"name":"a","glyph":"f015"},{"name":"b","glyph":"f0eb"}]}],"components":[)";
    // Ids run from 1000 to 1049, and the placements below refer to 1000 + p, so each map uses
    // every component exactly once.
    for (int c = 0; c < 50; ++c)
        d += (c ? "," : "") + std::string(R"({"UId":")") + std::to_string(1000 + c) + R"(","type":"light"})";
    d += R"(],"users":[{"name":"u","leftBar":400,"topBar":240,"canvas":{"w":1920,"h":1080},"dock":[)";
    for (int e = 0; e < 4; ++e) {
        d += std::string(e ? "," : "") + R"({"name":"E)" + std::to_string(e) + R"(","icon":"a","maps":[)";
        for (int m = 0; m < 5; ++m) {
            d += std::string(m ? "," : "") + R"({"name":"M)" + std::to_string(m) + R"(","icon":"b","components":[)";
            // The last placement, p = 49, sits at x 1470 and y 980 and ends at 1534 by 1044, still
            // inside the 1920 x 1080 canvas.
            for (int p = 0; p < 50; ++p)
                d += std::string(p ? "," : "") + R"({"name":"P","reference":")" + std::to_string(1000 + p) +
                     R"(","x":)" + std::to_string(30 * p) + R"(,"y":)" + std::to_string(20 * p) +
                     R"(,"w":64,"h":64,"icons":["b"]})";
            d += "]}";
        }
        d += "]}";
    }
    // Closes, in order, the dock list, the user, the user list, the floorplan object and the root.
    return d + "]}]}}";
}

struct Gui {
    // Declared before the world, which keeps its address: the clock is built first and destroyed
    // last.
    platform::FakeClock clock;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(&clock);
    Gui() {
        engine::Screen::SetSize(1280, 720);
        kplGui3dPanels::InstallCreators();
        auto* host = engine::SceneObject::Create("host")->AddComponent<BenchHost>();
        kpl::Stage::Gui::System::Init(host, 60, true, kplEGui3dSkinPro::Tav, 0);
        kplGui3dSystem::Init(host);
        // One frame runs before any timer starts, so first-frame work of the systems stays out of
        // the figures.
        world->StepFrames(1, clock, 1.0 / 60);
    }
    ~Gui() {
        // The system is ended while the world and the host object it was started on still exist.
        kpl::Stage::Gui::System::Term();
        world.reset();
    }
};

// The database is written once; each pass then builds it on a new plant. The figures come from the
// thread clock readings around the build and the parse, so creating the plant and tearing it down
// are not in them.
void BM_BuildGeneratedProject(benchmark::State& state) {
    Gui gui;
    const std::filesystem::path db = std::filesystem::temp_directory_path() / "bench_floorplan_scene.ruvo";
    tav::ProjectBuilder builder;
    std::string error;
    if (!builder.LoadDescription(Description(), &error) || !builder.Write(db.string(), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Read outside the loop, so that json_ms covers parsing alone and no file access.
    const std::string projectText = kpl::Storage::Data::Ruvo::LoadProject(db.string());
    double build = 0, json = 0, frames = 0;
    for (auto _ : state) {
        // Owns the links, while the scene is handed bare pointers. Being declared first in the
        // pass, it outlives the scene's Term and the flush that follow.
        std::vector<std::unique_ptr<kplRuvoParameterController>> links;
        links.reserve(1000);
        auto* object = engine::SceneObject::Create("m_scene_u");
        kplRuvoScenePlant* plant = object->AddComponent<kplRuvoScenePlant>();
        // Must be set before StartBuild. The 1,000 placements share 50 components, so 20 links end
        // up registered under each uid. Reading the uid relies on "UId" being a string of digits,
        // as Description writes it.
        plant->controller().create_component =
            [&links](kplRuvoScenePlantController& scene,
                     const kplRuvoScenePlantController::ComponentRequest& r) -> kplIGui3dButtonController* {
            auto* button = static_cast<kplIGui3dButtonController*>(kplGui3dSystem::Create3dButton().controller);
            auto link = std::make_unique<kplRuvoParameterController>();
            link->set_uid(static_cast<std::uint32_t>(std::stoul(*(*r.component)["UId"].asString())));
            scene.scene_add_ruvo_controller_to_map(link.get());
            // The move hands over ownership only; the controller stays at the address just
            // registered.
            links.push_back(std::move(link));
            return button;
        };
        const double t0 = ThreadSeconds();
        plant->controller().StartBuild(nullptr, db.string(), "u");
        // Starts at 1 because the StartBuild call counts as a step: 49 frames after it give 50.
        int steps = 1;
        while (plant->controller().isBuilding()) {
            gui.world->StepFrames(1, gui.clock, 1.0 / 60);
            ++steps;
        }
        build += ThreadSeconds() - t0;
        frames += steps;
        const double t1 = ThreadSeconds();
        benchmark::DoNotOptimize(kpl::kplJson::Parse(projectText));
        json += ThreadSeconds() - t1;
        // Term comes first, while plant and links are alive; the flush then clears the destroyed
        // object before the next pass.
        plant->controller().Term();
        object->Destroy();
        gui.world->FlushDestroyed();
    }
    const double n = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["frames"] = frames / n;
    state.counters["build_ms"] = build / n * 1e3;
    // Divides by all steps, not by passes: 0.3 s over 3 passes of 50 steps is 2 ms a step.
    state.counters["step_ms"] = frames > 0 ? build / frames * 1e3 : 0;
    state.counters["json_ms"] = json / n * 1e3;
    state.counters["ratio"] = json > 0 ? build / json : 0;
    // With an error code, a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove(db, ec);
}
BENCHMARK(BM_BuildGeneratedProject)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DispatchFrames(benchmark::State& state) {
    Gui gui;
    kplRuvoScenePlantController scene;
    std::vector<std::unique_ptr<kplRuvoParameterController>> links;
    for (std::uint32_t id = 1; id <= 500; ++id) {
        links.push_back(std::make_unique<kplRuvoParameterController>());
        links.back()->set_uid(id);
        scene.scene_add_ruvo_controller_to_map(links.back().get());
    }
    // Frames are made up front, so the timer sees only the dispatch.
    std::vector<std::shared_ptr<kpl::Ruvo::Frame>> frames;
    for (std::uint32_t id = 1; id <= 500; ++id) {
        auto f = std::make_shared<kpl::Ruvo::Frame>();
        f->SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        f->SetTypeValue(kpl::EValue::Float);
        f->SetParameterID(id);
        f->SetAsFloat(21.5f);
        frames.push_back(f);
    }
    double seconds = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        // Index 0 carries id 1, and i = 500 returns to it, so each link's id comes up 20 times a
        // pass.
        for (int i = 0; i < 10000; ++i) scene.DispatchData(*frames[static_cast<std::size_t>(i % 500)]);
        seconds += ThreadSeconds() - t0;
    }
    const double n = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["us_per_frame"] = seconds / n / 10000 * 1e6;
    // The links are declared after the scene and so are destroyed before it; Term has to run while
    // the pointers it was given are still valid.
    scene.Term();
}
BENCHMARK(BM_DispatchFrames)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
