// Laying out and meshing a 3,000-character Chinese text at font size 96, whose glyphs
// fill many atlas pages, beside the same for a 3,000-character Latin text. Each
// iteration sets both texts on their text meshes (glyphs already in the atlas after
// the first); "chinese_over_latin" is the Chinese text's time over the Latin one's in
// the same run, "pages" the atlas pages the Chinese text draws from.
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/FontCatalog.h"
#include "engine/text/TextMesh.h"
#include "platform/Clock.h"
#include "platform/Paths.h"

#include <benchmark/benchmark.h>
#include <utf8.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <string>

using namespace engine;

namespace {

std::unique_ptr<Font> MakeFont() {
    if (!std::getenv("TAV_RESOURCES")) platform::SetResourcesDir(std::string(TAV_SOURCE_DIR) + "/resources");
    auto d = FontCatalog::Instance().Find("kpl/fonts/PingFang_Medium");
    return d ? Font::FromDescription(*d) : nullptr;
}

// 3,000 characters in lines of 100; `variant` changes the last character of each line
// so that every iteration lays out a new text.
std::string Chinese(int variant) {
    std::string s;
    for (int i = 0; i < 3000; ++i) {
        if (i > 0 && i % 100 == 0) s += '\n';
        const int k = i % 100 == 99 ? variant % 2 : 0;
        utf8::append(static_cast<char32_t>(0x4E00 + (i * 7 + k) % 1500), std::back_inserter(s));
    }
    return s;
}

// The same shape in Latin words.
std::string Latin(int variant) {
    const char* words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit"};
    std::string flat;
    for (int i = variant % 2; flat.size() < 3000; ++i) (flat += words[i % 8]) += ' ';
    flat.resize(3000);
    std::string s;
    for (std::size_t i = 0; i < flat.size(); ++i) {
        if (i > 0 && i % 100 == 0) s += '\n';
        s += flat[i];
    }
    return s;
}

TextMesh* Label(World& world, Font& font) {
    SceneObject* o = world.CreateObject("label");
    o->AddComponent<MeshRenderer>();
    auto* t = o->AddComponent<TextMesh>();
    t->set_font(&font);
    t->set_fontSize(96);
    t->set_characterSize(0.01f);
    return t;
}

void BM_LayOutAndMesh3000ChineseBesideLatin(benchmark::State& state) {
    auto font = MakeFont();
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    platform::FakeClock fake;
    World world(&fake);
    TextMesh* chinese = Label(world, *font);
    TextMesh* latin = Label(world, *font);
    const std::string c[2] = {Chinese(0), Chinese(1)}, l[2] = {Latin(0), Latin(1)};
    // the first layout rasterises every glyph; what is measured is laying out again
    chinese->set_text(c[1]);
    latin->set_text(l[1]);
    platform::RealClock clock;
    double chineseSeconds = 0, latinSeconds = 0;
    int flip = 0;
    for (auto _ : state) {
        const auto t0 = clock.Now();
        chinese->set_text(c[flip]);
        benchmark::DoNotOptimize(chinese->localBounds());
        const auto t1 = clock.Now();
        latin->set_text(l[flip]);
        benchmark::DoNotOptimize(latin->localBounds());
        const auto t2 = clock.Now();
        flip ^= 1;
        chineseSeconds += std::chrono::duration<double>(t1 - t0).count();
        latinSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["chinese_us"] = n > 0 ? chineseSeconds * 1e6 / n : 0;
    state.counters["latin_us"] = n > 0 ? latinSeconds * 1e6 / n : 0;
    state.counters["chinese_over_latin"] = latinSeconds > 0 ? chineseSeconds / latinSeconds : 0;
    state.counters["pages"] = chinese->pageCount();
}
BENCHMARK(BM_LayOutAndMesh3000ChineseBesideLatin)->Unit(benchmark::kMillisecond);

// The Chinese text laid out for the first time on a font of its own: every glyph is
// rasterised and packed into new pages.
void BM_FirstLayoutOf3000Chinese(benchmark::State& state) {
    const std::string text = Chinese(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto font = MakeFont();
        if (!font) {
            state.SkipWithError("no font");
            return;
        }
        platform::FakeClock fake;
        World world(&fake);
        TextMesh* t = Label(world, *font);
        state.ResumeTiming();
        t->set_text(text);
        benchmark::DoNotOptimize(t->localBounds());
        state.PauseTiming();
        state.counters["pages"] = t->pageCount();
        world.FlushDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstLayoutOf3000Chinese)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
