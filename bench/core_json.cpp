// kpl::kplJson parsing a generated project-like document of about 5 MB, beside the same
// text parsed by nlohmann-json. The figure to watch is "ours_over_nlohmann" of
// BM_ParseRatio (our time / nlohmann's time for the same text, in the same run).
#include "core/kplJson.h"

#include "platform/Clock.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <random>
#include <string>

namespace {

// Components of many kinds with string-valued keys, nested arrays and objects, as the
// server's project database holds them.
std::string MakeProjectDocument(std::size_t targetBytes) {
    // A fixed seed gives the same numbers on every run, so results of different runs compare the
    // same text.
    std::mt19937 rng(12345);
    static const char* types[] = {"switch", "dimmer", "shutter", "thermostat", "camera", "scenario", "group", "tab"};
    kpl::JsonWriter w;
    w.BeginObject().Key("Application").BeginObject().Key("iconsPans").BeginArray();
    for (int i = 0; i < 64; ++i)
        w.BeginObject()
            .Member("name", "icon" + std::to_string(i))
            .Member("path", "icons/i" + std::to_string(i) + ".png")
            .EndObject();
    w.EndArray().Member("version", "3.2.0").EndObject();
    w.Key("Components").BeginArray();
    int id = 0;
    // Stops 4096 bytes short to leave room for the last component and the user list, so the size
    // comes out near the target, not exactly on it. targetBytes must be above 4096, because the
    // subtraction is unsigned.
    while (w.str().size() < targetBytes - 4096) {
        ++id;
        // Each component mixes what a parser treats differently: numbers held as strings, integers
        // too large for 32 bits, fractions, booleans, multi-byte UTF-8, and text whose quotes,
        // backslash and newline need escapes.
        w.BeginObject()
            .Member("type", types[rng() % 8])
            .Member("id", std::to_string(id))
            .Member("name",
                    "Room " + std::to_string(rng() % 100) + " \xE2\x80\x93 device \xC3\xA8 " + std::to_string(id))
            .Member("pid", std::to_string(1000000 + id))
            .Key("uid")
            .Int(static_cast<std::int64_t>(rng()) * 1000)
            .Key("x")
            .Double((rng() % 100000) / 100.0)
            .Key("y")
            .Double((rng() % 100000) / 100.0)
            .Key("enabled")
            .Bool(rng() % 2 == 0)
            .Key("tags")
            .BeginArray()
            .String("light")
            .String("floor" + std::to_string(rng() % 5))
            .EndArray()
            .Key("levels")
            .BeginArray();
        for (int l = 0; l < 5; ++l) w.Int(static_cast<std::int64_t>(rng() % 10));
        w.EndArray()
            .Key("format")
            .BeginObject()
            .Member("decimals", "1")
            .Member("suffix", "\xC2\xB0"
                              "C")
            .Key("divisor")
            .Double(1.0)
            .EndObject()
            .Member("comment", "Line with \"quotes\" and a \\ backslash\n")
            .EndObject();
    }
    w.EndArray();
    w.Key("Users").BeginArray();
    // Levels repeat after ten users and are strings: user 13 gets level "3".
    for (int u = 0; u < 20; ++u)
        w.BeginObject().Member("name", "user" + std::to_string(u)).Member("level", std::to_string(u % 10)).EndObject();
    w.EndArray().EndObject();
    return w.Take();
}

const std::string& Document() {
    // Built on the first call and then shared by all three benchmarks. Each of them calls this
    // before its loop, so generating the text is not timed.
    static const std::string doc = MakeProjectDocument(5u * 1024u * 1024u);
    return doc;
}

// The tree is destroyed at the end of each iteration, so this time covers freeing it as well as
// parsing. The same holds for BM_NlohmannParse, which keeps the two comparable.
void BM_kplJsonParse(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        auto root = kpl::kplJson::Parse(doc);
        // Keeps the compiler from dropping a parse whose result is not used.
        benchmark::DoNotOptimize(root);
    }
    // Lets the library report bytes per second: the text's size times the number of passes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(doc.size()));
}
BENCHMARK(BM_kplJsonParse)->Unit(benchmark::kMillisecond);

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        auto root = nlohmann::json::parse(doc);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(doc.size()));
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

// Both parsers on the same text in each iteration; reports our time over theirs.
void BM_ParseRatio(benchmark::State& state) {
    const std::string& doc = Document();
    platform::RealClock clock;
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        // Three clock readings bound the two parses. Both trees live until the end of the loop
        // body, after the last reading, so unlike in the two benchmarks above the cost of freeing
        // them is not in the ratio.
        auto t0 = clock.Now();
        auto a = kpl::kplJson::Parse(doc);
        benchmark::DoNotOptimize(a);
        auto t1 = clock.Now();
        auto b = nlohmann::json::parse(doc);
        benchmark::DoNotOptimize(b);
        auto t2 = clock.Now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        theirs += std::chrono::duration<double>(t2 - t1).count();
    }
    // Above 1 means ours is slower: 0.3 s against 0.2 s gives 1.5. The totals of all iterations
    // are divided, not the ratios averaged.
    state.counters["ours_over_nlohmann"] = theirs > 0 ? ours / theirs : 0;
    state.counters["document_MB"] = static_cast<double>(doc.size()) / (1024.0 * 1024.0);
}
// The time column of this one covers both parses together; the counter is the figure to read.
BENCHMARK(BM_ParseRatio)->Unit(benchmark::kMillisecond);

} // namespace
