// The main controller's start on a project already in the user data folder: each
// iteration parses the generated 1,000-component project from its database (as the
// session does with a cached project), makes the main controller on a session that
// hands out that scene, runs its first frame and its scene ready until the first page
// is built. Beside it, in the same run, the bare parse of the same database. Figures:
// start_ms and parse_ms per iteration and x_parse (start over parse); the goal is well
// under one second in all. The login handshake over the network is not part of it.
//
// The second benchmark: the CPU time of a frame with that page shown and nothing
// changing beside a frame of an empty scene (x_empty).
#include "app/factory/vnFactoryCreators.h"
#include "app/main/tav_model.h"
#include "app/scene/vnSceneController.h"
#include "bench/support/ScratchFolder.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "scene/SceneGraphAll.h"
#include "tests/support/RecordingTavClientController.h"
#include "toolkit/core/System.h"
#include "toolkit/panels/kplGui3dPanels.h"
#include "tools/make-project/ProjectBuilder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kComponents = 1000;

const std::string& ProjectDb() {
    static const std::string path = [] {
        platform::EngineLog::SetQuiet(true);
        // the user data folder of this run, removed when the program ends
        static const benchsupport::ScratchFolder scratch("tav_bench_app_main");
        const std::filesystem::path& folder = scratch.path();
        platform::SetUserDataDir(folder);
        const std::string db = (folder / "cached.ruvo").string();
        tav::ProjectBuilder builder;
        builder.SetProjectJson(tav::ProjectBuilder::MakeLargeProjectJson(kComponents));
        builder.AddImage("img/sheet.png",
                         tav::ProjectBuilder::DrawPng(512, 512, {40, 80, 160, 255}, {250, 250, 250, 255}, 64));
        if (!builder.Write(db)) std::abort();
        kplGui3dPanels::InstallCreators();
        vnFactoryCreators::Install();
        return db;
    }();
    return path;
}

// One run of the app on a cached project: the world, the controller and its page.
struct Run {
    platform::FakeClock clock;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(&clock);
    kpl::Ruvo::SceneGraph graph;
    tavtest::RecordingTavClientController session;
    tav_model* model = nullptr;

    bool Start() {
        if (!graph.ParseFromDb(ProjectDb(), "user", "3.2.1")) return false;
        session.sceneRoot = graph.scene();
        session.user = "user";
        tav_model::SetSessionFactory([this](engine::SceneObject&) { return &session; });
        model = world->CreateObject("tav")->AddComponent<tav_model>();
        world->StepFrames(1, clock, 0.016);
        model->onSceneReady(session);
        world->StepFrames(1, clock, 0.016);
        return model->sceneController().CurrentNode() != nullptr;
    }
    ~Run() {
        world.reset();
        kpl::Stage::Gui::System::Term();
        tav_model::SetSessionFactory({});
    }
};

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void BM_StartToFirstPage(benchmark::State& state) {
    const std::string& db = ProjectDb();
    double start = 0, parse = 0;
    for (auto _ : state) {
        auto bare = std::make_unique<kpl::Ruvo::SceneGraph>();
        auto t0 = Clock::now();
        const bool parsed = static_cast<bool>(bare->ParseFromDb(db, "user", "3.2.1"));
        auto t1 = Clock::now();
        bare.reset();
        if (!parsed) {
            state.SkipWithError("the project did not parse");
            break;
        }
        parse += std::chrono::duration<double>(t1 - t0).count();

        auto run = std::make_unique<Run>();
        t0 = Clock::now();
        const bool shown = run->Start();
        t1 = Clock::now();
        run.reset(); // outside the timings
        if (!shown) {
            state.SkipWithError("no page was built");
            break;
        }
        start += std::chrono::duration<double>(t1 - t0).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["start_ms"] = n > 0 ? 1e3 * start / n : 0;
    state.counters["parse_ms"] = n > 0 ? 1e3 * parse / n : 0;
    state.counters["x_parse"] = parse > 0 ? start / parse : 0;
}
BENCHMARK(BM_StartToFirstPage)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FrameWithPage(benchmark::State& state) {
    constexpr int kFrames = 200;
    Run run;
    if (!run.Start()) {
        state.SkipWithError("no page was built");
        return;
    }
    run.world->StepFrames(60, run.clock, 0.016); // the slides end: nothing changes any more
    platform::FakeClock emptyClock;
    engine::World empty(&emptyClock);
    empty.CreateObject("empty");
    double page = 0, bare = 0;
    for (auto _ : state) {
        double t0 = CpuSeconds();
        run.world->StepFrames(kFrames, run.clock, 0.016);
        page += CpuSeconds() - t0;
        t0 = CpuSeconds();
        empty.StepFrames(kFrames, emptyClock, 0.016);
        bare += CpuSeconds() - t0;
    }
    const double n = static_cast<double>(state.iterations()) * kFrames;
    state.counters["page_frame_us"] = n > 0 ? 1e6 * page / n : 0;
    state.counters["empty_frame_us"] = n > 0 ? 1e6 * bare / n : 0;
    state.counters["x_empty"] = bare > 0 ? page / bare : 0;
}
BENCHMARK(BM_FrameWithPage)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
