// Text layout costs: a 2,000-character text mesh laid out again (new text each
// time, glyphs already in the atlas), and measuring 1,000 short labels as the
// toolkit's overflow loops do (one layout per label), and a label with one glyph new to
// the atlas laid out and its page's texture brought up to date.
#include "engine/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "platform/Paths.h"

#include <benchmark/benchmark.h>

#include <string>

#include <utf8.h>

using namespace engine;

namespace {

Font* TheFont() {
    static Font* f = [] {
        if (!std::getenv("TAV_RESOURCES")) platform::SetResourcesDir(std::string(TAV_SOURCE_DIR) + "/resources");
        return Font::Load("kpl/fonts/Helvetica");
    }();
    return f;
}

std::string LongText(int variant) {
    std::string s;
    const char* words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit"};
    int i = variant;
    while (s.size() < 2000) {
        s += words[i++ % 8];
        s += (i % 11 == 0) ? '\n' : ' ';
    }
    s.resize(2000);
    return s;
}

void BM_RebuildTextMesh2000(benchmark::State& state) {
    Font* font = TheFont();
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    platform::FakeClock clock;
    World world(&clock);
    SceneObject* o = world.CreateObject("label");
    o->AddComponent<MeshRenderer>();
    auto* t = o->AddComponent<TextMesh>();
    t->set_font(font);
    t->set_fontSize(27);
    t->set_characterSize(0.5f / 27);
    std::string a = LongText(0), b = LongText(1);
    bool flip = false;
    for (auto _ : state) {
        t->set_text(flip ? a : b);
        flip = !flip;
        benchmark::DoNotOptimize(o->GetComponent<MeshRenderer>()->bounds());
    }
    state.SetLabel("microseconds per rebuild of 2,000 characters");
}
BENCHMARK(BM_RebuildTextMesh2000)->Unit(benchmark::kMicrosecond);

// The same with a text never laid out before (every line shaped anew).
void BM_RebuildTextMesh2000New(benchmark::State& state) {
    Font* font = TheFont();
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    platform::FakeClock clock;
    World world(&clock);
    SceneObject* o = world.CreateObject("label");
    o->AddComponent<MeshRenderer>();
    auto* t = o->AddComponent<TextMesh>();
    t->set_font(font);
    t->set_fontSize(27);
    t->set_characterSize(0.5f / 27);
    std::string a = LongText(0);
    long n = 0;
    for (auto _ : state) {
        std::string s = a;
        std::string tag = std::to_string(n++);
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] == '\n') s.replace(i + 1, tag.size(), tag); // a new first word on each line
        s.resize(2000);
        t->set_text(s);
        benchmark::DoNotOptimize(o->GetComponent<MeshRenderer>()->bounds());
    }
    state.SetLabel("microseconds per rebuild of 2,000 new characters");
}
BENCHMARK(BM_RebuildTextMesh2000New)->Unit(benchmark::kMicrosecond);

void BM_Measure1000Labels(benchmark::State& state) {
    Font* font = TheFont();
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    std::vector<std::string> labels;
    for (int i = 0; i < 1000; ++i) labels.push_back("Label " + std::to_string(i * 37) + " on");
    TextSettings s;
    s.fontSize = 27;
    s.characterSize = 0.5f / 27;
    TextLayoutResult r;
    for (auto _ : state) {
        float total = 0;
        for (const auto& l : labels) {
            TextLayout::Build(*font, l, s, r);
            total += r.maxX - r.minX;
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetLabel("microseconds per 1,000 labels (divide by 1,000 for one; lines shaped once are cached)");
}
BENCHMARK(BM_Measure1000Labels)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {
void BM_Layout2000Only(benchmark::State& state) {
    Font* font = TheFont();
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    TextSettings s;
    s.fontSize = 27;
    s.characterSize = 0.5f / 27;
    std::string a = LongText(0);
    TextLayoutResult r;
    for (auto _ : state) {
        TextLayout::Build(*font, a, s, r);
        benchmark::DoNotOptimize(r.maxX);
    }
    state.SetLabel("layout alone, microseconds per 2,000 characters");
}
BENCHMARK(BM_Layout2000Only)->Unit(benchmark::kMicrosecond);
} // namespace

namespace {
// One new glyph a label, then the page's texture brought up to date, as every frame that
// shows a text with a new character does; a full page starts over now and then.
void BM_NewGlyphPageUpdate(benchmark::State& state) {
    Font* main = TheFont();
    if (!main) {
        state.SkipWithError("no font");
        return;
    }
    FontDescription d{"cjk", {{main->description().faces.back().regular, {}, {}, {}}}};
    auto font = Font::FromDescription(d); // an atlas of its own
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    font->set_maxAtlasPages(1);
    benchmark::DoNotOptimize(font->mainTexture());
    TextSettings s;
    s.fontSize = 24;
    TextLayoutResult r;
    char32_t next = 0x4E00;
    for (auto _ : state) {
        std::string text;
        utf8::append(next, std::back_inserter(text));
        next = next + 1 < 0x9FA0 ? next + 1 : 0x4E00;
        TextLayout::Build(*font, text, s, r);
        font->UpdateTexture();
        benchmark::DoNotOptimize(r.maxX);
    }
    state.SetLabel("microseconds per label with a new glyph");
}
BENCHMARK(BM_NewGlyphPageUpdate)->Unit(benchmark::kMicrosecond);
} // namespace
