// The project parse of a generated project of 5,000 components (with icons, tags and
// groups) for one user, beside the bare JSON read of the same project text. The figure
// to watch is "parse_over_json" of BM_SceneParseRatio (the whole parse from the project
// database over kplJson::Parse of its JSON text, in the same run).
#include "core/kplJson.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "tools/make-project/ProjectBuilder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kComponents = 5000;

struct Project {
    std::string json;
    std::string dbPath;
};

const Project& TheProject() {
    static const Project project = [] {
        platform::EngineLog::SetQuiet(true);
        Project p;
        p.json = tav::ProjectBuilder::MakeLargeProjectJson(kComponents);
        p.dbPath = (std::filesystem::temp_directory_path() / "tav_bench_scene_parse.ruvo").string();
        tav::ProjectBuilder builder;
        builder.SetProjectJson(p.json);
        builder.AddImage("img/sheet.png",
                         tav::ProjectBuilder::DrawPng(512, 512, {40, 80, 160, 255}, {250, 250, 250, 255}, 64));
        if (!builder.Write(p.dbPath)) std::abort();
        return p;
    }();
    return project;
}

void BM_BareJsonRead(benchmark::State& state) {
    const Project& p = TheProject();
    for (auto _ : state) {
        auto root = kpl::kplJson::Parse(p.json);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(p.json.size()));
}
BENCHMARK(BM_BareJsonRead)->Unit(benchmark::kMillisecond);

void BM_SceneParse(benchmark::State& state) {
    const Project& p = TheProject();
    kpl::Ruvo::SceneGraph graph;
    for (auto _ : state) {
        auto result = graph.ParseFromDb(p.dbPath, "user", "3.2.1");
        if (!result) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(graph.scene());
    }
    state.counters["components"] = kComponents;
}
BENCHMARK(BM_SceneParse)->Unit(benchmark::kMillisecond);

// Both in each iteration; reports the parse time over the bare JSON read time.
void BM_SceneParseRatio(benchmark::State& state) {
    const Project& p = TheProject();
    platform::RealClock clock;
    kpl::Ruvo::SceneGraph graph;
    double parse = 0, json = 0;
    for (auto _ : state) {
        auto t0 = clock.Now();
        auto result = graph.ParseFromDb(p.dbPath, "user", "3.2.1");
        benchmark::DoNotOptimize(result);
        auto t1 = clock.Now();
        auto root = kpl::kplJson::Parse(p.json);
        benchmark::DoNotOptimize(root);
        auto t2 = clock.Now();
        parse += std::chrono::duration<double>(t1 - t0).count();
        json += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["parse_over_json"] = json > 0 ? parse / json : 0;
    state.counters["json_MB"] = static_cast<double>(p.json.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SceneParseRatio)->Unit(benchmark::kMillisecond);

} // namespace
