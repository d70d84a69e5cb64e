// The project parse of generated projects of 1,000 to 64,000 components (icons, tags,
// groups) for one user whose interface places every component, beside the bare JSON
// read of the same project text. Each iteration reads the JSON text once and parses
// the project from its database into a fresh scene graph; both results are torn down
// outside the timings. The figure is "x_json": the parse's time over the JSON read's
// ("registered": parameters the scene registered nodes under). The bare read is the
// project parse's own reader, kplJson::ParseDocument (the fastest the app has), so the
// figure counts what the scene adds to reading the text. "x_json_cpu" is the same ratio
// of the thread's CPU time, which a loaded machine disturbs less than the wall clock.
#include "bench/support/ScratchFolder.h"
#include "bench/support/ThreadClock.h"
#include "core/kplJson.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "tools/make-project/ProjectBuilder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

using benchsupport::ThreadSeconds;

struct Project {
    std::string json;
    std::string dbPath;
};

const Project& TheProject(int components) {
    static std::map<int, Project> projects;
    if (auto it = projects.find(components); it != projects.end()) return it->second;
    platform::EngineLog::SetQuiet(true);
    Project p;
    p.json = tav::ProjectBuilder::MakeLargeProjectJson(components);
    // the databases live in a folder of this run, removed when the program ends
    static const benchsupport::ScratchFolder scratch("tav_bench_scene_parse");
    p.dbPath = (scratch.path() / ("project_" + std::to_string(components) + ".ruvo")).string();
    tav::ProjectBuilder builder;
    builder.SetProjectJson(p.json);
    builder.AddImage("img/sheet.png",
                     tav::ProjectBuilder::DrawPng(512, 512, {40, 80, 160, 255}, {250, 250, 250, 255}, 64));
    if (!builder.Write(p.dbPath)) std::abort();
    return projects.emplace(components, std::move(p)).first->second;
}

// Arg: components.
void BM_SceneParse(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const Project& p = TheProject(components);
    double parse = 0, json = 0, parseCpu = 0, jsonCpu = 0;
    std::size_t nodes = 0;
    // One of each first, so both find the heap grown to their size.
    kpl::Ruvo::SceneGraph().ParseFromDb(p.dbPath, "user", "3.2.1");
    kpl::kplJson::ParseDocument(p.json);
    for (auto _ : state) {
        // The bare read first, its tree freed before the parse (outside the timings).
        double c0 = ThreadSeconds();
        auto t0 = Clock::now();
        auto root = kpl::kplJson::ParseDocument(p.json);
        auto t1 = Clock::now();
        jsonCpu += ThreadSeconds() - c0;
        benchmark::DoNotOptimize(root);
        root.reset();
        json += std::chrono::duration<double>(t1 - t0).count();

        auto graph = std::make_unique<kpl::Ruvo::SceneGraph>();
        c0 = ThreadSeconds();
        t0 = Clock::now();
        auto result = graph->ParseFromDb(p.dbPath, "user", "3.2.1");
        t1 = Clock::now();
        parseCpu += ThreadSeconds() - c0;
        if (!result) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        nodes = graph->scene()->components.size();
        parse += std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        graph.reset(); // outside the timings
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["components"] = components;
    state.counters["registered"] = static_cast<double>(nodes);
    state.counters["json_ms"] = n > 0 ? 1e3 * json / n : 0;
    state.counters["x_json"] = json > 0 ? parse / json : 0;
    state.counters["x_json_cpu"] = jsonCpu > 0 ? parseCpu / jsonCpu : 0;
}
BENCHMARK(BM_SceneParse)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The two readers on the same project text, each read and then dropped, in the
// thread's CPU time: kplJson::Parse (the heap) and kplJson::ParseDocument (an arena).
void BM_ProjectJsonReaders(benchmark::State& state) {
    const Project& p = TheProject(static_cast<int>(state.range(0)));
    double heapRead = 0, heapDrop = 0, blockRead = 0, blockDrop = 0;
    for (auto _ : state) {
        const double c0 = ThreadSeconds();
        auto heap = kpl::kplJson::Parse(p.json);
        const double c1 = ThreadSeconds();
        heap.reset();
        const double c2 = ThreadSeconds();
        auto block = kpl::kplJson::ParseDocument(p.json);
        const double c3 = ThreadSeconds();
        block.reset();
        const double c4 = ThreadSeconds();
        heapRead += c1 - c0;
        heapDrop += c2 - c1;
        blockRead += c3 - c2;
        blockDrop += c4 - c3;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["heap_read_ms"] = 1e3 * heapRead / n;
    state.counters["heap_drop_ms"] = 1e3 * heapDrop / n;
    state.counters["document_read_ms"] = 1e3 * blockRead / n;
    state.counters["document_drop_ms"] = 1e3 * blockDrop / n;
}
BENCHMARK(BM_ProjectJsonReaders)->Arg(1000)->Arg(16000)->Arg(64000)->Unit(benchmark::kMillisecond);

} // namespace
