#include "engine/text/TextLayout.h"
#include "engine/render/Texture2D.h"
#include "engine/text/ArabicShaper.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <utf8.h>

#include <vector>

using namespace engine;

namespace {

Font* MainFont() {
    static std::unique_ptr<Font> f = [] {
        auto d = FontCatalog::Instance().Find("kpl/fonts/Helvetica");
        return d ? Font::FromDescription(*d) : nullptr;
    }();
    return f.get();
}

TextLayoutResult Lay(std::string_view text, TextSettings s) {
    TextLayoutResult r;
    TextLayout::Build(*MainFont(), text, s, r);
    return r;
}

float Width(const TextLayoutResult& r) { return r.maxX - r.minX; }
float Height(const TextLayoutResult& r) { return r.maxY - r.minY; }

} // namespace

TEST(Font, SkinFontNamesMapOntoInstalledFaces) {
    for (const char* name : {"kpl/fonts/Helvetica", "kpl/fonts/GoogleSans-Regular", "kpl/fonts/PingFang_Medium",
                             "kpl/fonts/QuintelLight", "kpl/fonts/NexaLight"}) {
        Font* f = Font::Load(name);
        ASSERT_TRUE(f) << name;
        EXPECT_EQ(Font::Load(name), f); // loaded once
        EXPECT_GE(f->faceCount(), 1) << name;
    }
    EXPECT_FALSE(Font::Load("kpl/fonts/NoSuchFont"));
    EXPECT_FALSE(Font::Load("../../etc/passwd"));
    EXPECT_FALSE(Font::Load(""));
}

TEST(Font, FallbackFacesCoverChineseArabicAndHebrew) {
    auto& f = *MainFont();
    EXPECT_EQ(f.FaceFor(U'A'), 0);
    EXPECT_GE(f.FaceFor(U'\u4E2D'), 1); // 中
    EXPECT_GE(f.FaceFor(U'\u0633'), 0); // س
    EXPECT_GE(f.FaceFor(U'\u05D0'), 0); // א
    EXPECT_EQ(f.FaceFor(U'\U000F0000'), -1);
}

TEST(TextLayout, BoundsFollowFontSizeTimesCharacterSize) {
    TextSettings s;
    s.fontSize = 40;
    s.characterSize = 1;
    auto base = Lay("Hello", s);
    ASSERT_FALSE(base.quads.empty());
    // characterSize scales exactly
    s.characterSize = 2;
    auto doubled = Lay("Hello", s);
    EXPECT_NEAR(Width(doubled), 2 * Width(base), 1e-4);
    EXPECT_NEAR(Height(doubled), 2 * Height(base), 1e-4);
    // a larger pixel size gives a proportionally larger text (up to rasterising)
    s.characterSize = 1;
    s.fontSize = 80;
    auto bigger = Lay("Hello", s);
    EXPECT_NEAR(Width(bigger) / Width(base), 2.0, 0.12);
    EXPECT_NEAR(Height(bigger) / Height(base), 2.0, 0.12);
    // the same product gives the same size: 50 px x 0.01 equals 25 px x 0.02
    s.fontSize = 50;
    s.characterSize = 0.01f;
    auto a = Lay("Hello", s);
    s.fontSize = 25;
    s.characterSize = 0.02f;
    auto b = Lay("Hello", s);
    EXPECT_NEAR(Width(a), Width(b), Width(a) * 0.06);
    // one font pixel is characterSize / 10 units: a capital H is about 0.73 em tall
    s.fontSize = 100;
    s.characterSize = 1;
    auto h = Lay("H", s);
    EXPECT_NEAR(Height(h), 0.729 * 100 * 0.1, 0.3);
}

TEST(TextLayout, AnchorsPlaceTheBlockAroundTheOrigin) {
    TextSettings s;
    s.fontSize = 40;
    s.characterSize = 0.1f;
    auto m = MainFont()->GetLineMetrics(40);
    const float unit = 0.1f * 0.1f;
    const float blockH = (m.ascender - m.descender) * unit;
    const float tol = 2 * unit * 2; // a couple of pixels of glyph bearing
    struct Case {
        TextAnchor anchor;
        float expectLeft, expectRightOrNan;
    };
    for (int a = 0; a < 9; ++a) {
        s.anchor = static_cast<TextAnchor>(a);
        auto r = Lay("Hello", s);
        ASSERT_FALSE(r.quads.empty());
        float cx = (r.minX + r.maxX) / 2;
        switch (a % 3) {
        case 0: EXPECT_NEAR(r.minX, 0, tol) << ToString(s.anchor); break;
        case 1: EXPECT_NEAR(cx, 0, tol) << ToString(s.anchor); break;
        case 2: EXPECT_NEAR(r.maxX, 0, tol) << ToString(s.anchor); break;
        }
        // "Hello" has no descender: its ink spans baseline..cap/ascender height
        float baseline = r.minY;
        switch (a / 3) {
        case 0: EXPECT_NEAR(baseline, -m.ascender * unit, tol) << ToString(s.anchor); break;
        case 1: EXPECT_NEAR(baseline, -m.ascender * unit + blockH / 2, tol) << ToString(s.anchor); break;
        case 2: EXPECT_NEAR(baseline, -m.descender * unit, tol) << ToString(s.anchor); break;
        }
    }
}

TEST(TextLayout, AlignmentLinesAndSpacing) {
    TextSettings s;
    s.fontSize = 30;
    auto one = Lay("abcdef", s);
    auto two = Lay("ab\nabcdef", s);
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_GT(Height(two), Height(one) * 1.5);
    s.lineSpacing = 2;
    auto spaced = Lay("ab\nabcdef", s);
    EXPECT_GT(Height(spaced), Height(two) * 1.3);
    s.lineSpacing = 1;
    // right alignment: the short first line ends where the long one ends
    s.alignment = TextAlignment::Right;
    auto right = Lay("ab\nabcdef", s);
    ASSERT_EQ(right.quads.size(), 8u);
    EXPECT_NEAR(right.quads[1].x1, right.quads[7].x1, 0.3);
    s.alignment = TextAlignment::Center;
    auto centre = Lay("ab\nabcdef", s);
    float c1 = (centre.quads[0].x0 + centre.quads[1].x1) / 2, c2 = (centre.quads[2].x0 + centre.quads[7].x1) / 2;
    EXPECT_NEAR(c1, c2, 0.2);
    // empty text and spaces draw nothing and have zero bounds
    auto empty = Lay("", s);
    EXPECT_TRUE(empty.quads.empty());
    EXPECT_EQ(Width(empty), 0);
    EXPECT_TRUE(Lay("   ", s).quads.empty());
}

TEST(TextLayout, StylesAreRealOrSynthesised) {
    TextSettings s;
    s.fontSize = 30;
    auto normal = Lay("Hello", s);
    s.fontStyle = FontStyle::Bold;
    auto bold = Lay("Hello", s);
    EXPECT_GT(Width(bold), Width(normal));
    // a face without bold or italic files gets both synthesised
    FontDescription d{"plain", {{MainFont()->description().faces[0].regular, {}, {}, {}}}};
    auto plain = Font::FromDescription(d);
    ASSERT_TRUE(plain);
    TextLayoutResult pn, pb, pi;
    s.fontStyle = FontStyle::Normal;
    TextLayout::Build(*plain, "Hello", s, pn);
    s.fontStyle = FontStyle::Bold;
    TextLayout::Build(*plain, "Hello", s, pb);
    s.fontStyle = FontStyle::Italic;
    TextLayout::Build(*plain, "Hello", s, pi);
    EXPECT_GT(Width(pb), Width(pn));
    EXPECT_GT(pi.maxX, pn.maxX); // slanted to the right
    EXPECT_NEAR(pi.minY, pn.minY, 0.15);
}

TEST(TextLayout, RichTextOnlyWhenSwitchedOn) {
    TextSettings s;
    s.fontSize = 20;
    s.color = {0, 0, 1, 1};
    auto plain = Lay("<color=#FF0000FF>a</color>b", s);
    EXPECT_GT(plain.quads.size(), 2u); // the tags are shown as they are
    s.richText = true;
    auto rich = Lay("<color=#FF0000FF>a</color>b", s);
    ASSERT_EQ(rich.quads.size(), 2u);
    EXPECT_EQ(rich.quads[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(rich.quads[1].color, (Color{0, 0, 1, 1}));
    // unknown or unbalanced tags stay visible
    EXPECT_EQ(Lay("a</b>", s).quads.size(), Lay("a</b>",
                                                [] {
                                                    TextSettings t;
                                                    t.fontSize = 20;
                                                    return t;
                                                }())
                                                .quads.size());
    auto boldTag = Lay("<b>Hello</b>", s);
    auto normal = Lay("Hello", s);
    EXPECT_GT(Width(boldTag), Width(normal));
}

TEST(TextLayout, ArabicRunsAreShapedAndPlacedRightToLeft) {
    auto& f = *MainFont();
    const std::string word = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"; // سلام
    auto shaped = TextLayout::ShapedGlyphs(f, word);
    // the letters one by one (isolated forms), in visual order
    std::vector<std::uint32_t> isolated;
    std::u32string cps;
    utf8::utf8to32(word.begin(), word.end(), std::back_inserter(cps));
    for (auto it = cps.rbegin(); it != cps.rend(); ++it) {
        std::string one;
        utf8::append(*it, std::back_inserter(one));
        auto g = TextLayout::ShapedGlyphs(f, one);
        ASSERT_EQ(g.size(), 1u);
        isolated.push_back(g[0]);
    }
    EXPECT_NE(shaped, isolated);
    // mixed line: the Latin word stays left of the Arabic one
    TextSettings s;
    s.fontSize = 30;
    auto mixed = Lay("abc " + word, s);
    ASSERT_GE(mixed.quads.size(), 5u);
    EXPECT_LT(mixed.quads[0].x0, mixed.quads[3].x0);
    // invalid bytes do no harm
    auto bad = Lay(std::string("a\xFF\xFE"
                               "b\xC3"),
                   s);
    EXPECT_GE(bad.quads.size(), 2u);
}

TEST(ArabicShaper, JoiningFormsDiacriticsAndDigits) {
    const std::string word = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"; // سلام
    std::string out = ShapeArabic(word);
    std::u32string cps;
    utf8::utf8to32(out.begin(), out.end(), std::back_inserter(cps));
    // seen initial, lam-alef final ligature, meem isolated
    EXPECT_EQ(cps, (std::u32string{0xFEB3, 0xFEFC, 0xFEE1}));
    // diacritics stay; Western digits and Latin text are untouched
    std::string marked = "\xD9\x85\xD9\x8E\xD8\xB1 12 ab"; // مَر 12 ab
    std::u32string m;
    std::string mo = ShapeArabic(marked);
    utf8::utf8to32(mo.begin(), mo.end(), std::back_inserter(m));
    EXPECT_NE(m.find(U'\u064E'), std::u32string::npos);
    EXPECT_EQ(m.find(U'\uFE77'), std::u32string::npos);
    EXPECT_NE(mo.find(" 12 ab"), std::string::npos);
    EXPECT_EQ(ShapeArabic("Hello"), "Hello");
    EXPECT_EQ(ShapeArabic(""), "");
    // the shaped form still draws with the font
    auto& f = *MainFont();
    auto g = TextLayout::ShapedGlyphs(f, out);
    for (auto id : g) EXPECT_NE(id & 0xFFFFFF, 0u);
}

TEST(Font, AtlasTakesPagesAsATextNeedsThemAndStartsOverOnlyPastItsLimit) {
    FontDescription d{"cjk", {{MainFont()->description().faces.back().regular, {}, {}, {}}}};
    std::string text;
    for (char32_t c = 0x4E00; c < 0x4E00 + 900; ++c) utf8::append(c, std::back_inserter(text));
    TextSettings s;
    s.fontSize = 120;

    // every glyph is laid out, on as many pages as it takes; nothing starts over
    auto f = Font::FromDescription(d);
    ASSERT_TRUE(f);
    const auto mainTexture = f->mainTexture();
    const auto gen0 = f->generation();
    TextLayoutResult r;
    TextLayout::Build(*f, text, s, r);
    EXPECT_EQ(f->generation(), gen0);
    EXPECT_EQ(r.quads.size(), 900u);
    EXPECT_GT(f->pageCount(), 2);
    EXPECT_EQ(r.pageCount, f->pageCount());
    std::vector<int> perPage(static_cast<std::size_t>(f->pageCount()));
    for (auto& q : r.quads) {
        ASSERT_GE(q.page, 0);
        ASSERT_LT(q.page, f->pageCount());
        ++perPage[static_cast<std::size_t>(q.page)];
        EXPECT_GE(q.u0, 0);
        EXPECT_LE(q.u1, 1);
        EXPECT_LE(q.vBottom, 1);
    }
    for (int n : perPage) EXPECT_GT(n, 0);
    for (int p = 0; p < f->pageCount(); ++p) ASSERT_TRUE(f->pageTexture(p)) << p;
    EXPECT_EQ(f->pageTexture(0), mainTexture);
    EXPECT_FALSE(f->pageTexture(f->pageCount()));
    // laying it out again needs no glyph anew and gives the same quads
    TextLayoutResult again;
    TextLayout::Build(*f, text, s, again);
    EXPECT_EQ(again.quads.size(), 900u);
    EXPECT_EQ(again.quads.back().page, r.quads.back().page);
    f->ClearAtlas();
    EXPECT_EQ(f->pageCount(), 1);
    EXPECT_GT(f->generation(), gen0);
    EXPECT_EQ(f->mainTexture(), mainTexture); // the materials' texture stays

    // with a limit of two pages the atlas starts over once and the text keeps what fits
    auto small = Font::FromDescription(d);
    small->set_maxAtlasPages(2);
    const auto smallGen = small->generation();
    TextLayoutResult cut;
    TextLayout::Build(*small, text, s, cut);
    EXPECT_GT(small->generation(), smallGen);
    EXPECT_EQ(small->pageCount(), 2);
    EXPECT_GT(cut.quads.size(), 0u);
    EXPECT_LT(cut.quads.size(), 900u);
}

TEST(GlyphAtlas, TheChangedRectangleSpansTheNewGlyphsAndTheWholeSheetAfterAClear) {
    GlyphAtlas atlas(64, 64);
    EXPECT_EQ(atlas.TakeChanged().width, 0);
    const std::vector<std::uint8_t> bitmap(40 * 30, 7);
    GlyphAtlas::Slot a, b;
    ASSERT_TRUE(atlas.Add(10, 8, bitmap.data(), 10, a));
    ASSERT_TRUE(atlas.Add(30, 20, bitmap.data(), 30, b));
    const GlyphAtlas::Slot both = atlas.TakeChanged();
    for (const GlyphAtlas::Slot& g : {a, b}) {
        EXPECT_LE(both.x, g.x);
        EXPECT_LE(both.y, g.y);
        EXPECT_GE(both.x + both.width, g.x + g.width);
        EXPECT_GE(both.y + both.height, g.y + g.height);
    }
    EXPECT_EQ(atlas.TakeChanged().width, 0); // taken
    atlas.Clear();
    const GlyphAtlas::Slot all = atlas.TakeChanged();
    EXPECT_EQ(all.x, 0);
    EXPECT_EQ(all.y, 0);
    EXPECT_EQ(all.width, atlas.size());
    EXPECT_EQ(all.height, atlas.size());
}

// Each update of a page's texture copies only what changed; whatever was laid out, added
// or cleared in between, the texture shows the atlas pixel for pixel.
TEST(Font, APageTextureBroughtUpToDateShowsTheWholeAtlas) {
    auto d = FontCatalog::Instance().Find("kpl/fonts/Helvetica");
    ASSERT_TRUE(d);
    auto f = Font::FromDescription(*d); // an atlas of its own
    ASSERT_TRUE(f);
    const auto texture = f->mainTexture();
    ASSERT_TRUE(texture);
    const auto same = [&] {
        f->UpdateTexture();
        const std::vector<std::uint8_t>& atlas = f->atlas(0).pixels();
        const std::vector<std::uint8_t>& raw = texture->rawData();
        if (raw.size() != atlas.size() * 4) return ::testing::AssertionFailure() << "sizes differ";
        for (std::size_t i = 0; i < atlas.size(); ++i)
            if (raw[4 * i + 3] != atlas[i] || raw[4 * i] != 255)
                return ::testing::AssertionFailure()
                       << "pixel " << i % Font::kAtlasSize << ", " << i / Font::kAtlasSize << " differs";
        return ::testing::AssertionSuccess();
    };
    TextSettings s;
    s.fontSize = 40;
    TextLayoutResult r;
    for (const char* text : {"T", "Tav", "Tmz gyQ", "\xc3\x84\xc3\x96 & 42", "W"}) {
        TextLayout::Build(*f, text, s, r);
        EXPECT_TRUE(same()) << text;
        s.fontSize += 17; // glyphs anew, elsewhere on the page
    }
    f->ClearAtlas();
    EXPECT_TRUE(same()) << "after the clear";
    TextLayout::Build(*f, "af", s, r);
    EXPECT_TRUE(same()) << "after the clear and a text";
}

namespace {

bool SameLayout(const TextLayoutResult& a, const TextLayoutResult& b) {
    if (a.quads.size() != b.quads.size() || a.lineCount != b.lineCount || a.minX != b.minX || a.maxX != b.maxX ||
        a.minY != b.minY || a.maxY != b.maxY || a.generation != b.generation)
        return false;
    for (std::size_t i = 0; i < a.quads.size(); ++i) {
        const TextQuad &p = a.quads[i], &q = b.quads[i];
        if (p.x0 != q.x0 || p.y0 != q.y0 || p.x1 != q.x1 || p.y1 != q.y1 || p.u0 != q.u0 || p.u1 != q.u1 ||
            p.vTop != q.vTop || p.vBottom != q.vBottom || !(p.color == q.color))
            return false;
    }
    return true;
}

} // namespace

TEST(TextLayout, LayoutsInARowGiveTheSameResultsWhateverWasLaidOutBefore) {
    // Two fonts of their own, so that what they shape and cache starts here.
    std::unique_ptr<Font> fonts[2];
    const char* names[2] = {"kpl/fonts/Helvetica", "kpl/fonts/GoogleSans-Regular"};
    for (int i = 0; i < 2; ++i) {
        auto d = FontCatalog::Instance().Find(names[i]);
        ASSERT_TRUE(d) << names[i];
        fonts[i] = Font::FromDescription(*d);
        ASSERT_TRUE(fonts[i]) << names[i];
    }
    const std::vector<std::string> texts = {
        "Reentrant layout\nsecond line",
        "Tiny",
        "<b>Rich</b> and <color=#FF0000>red</color>\nthree\nlines",
        "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 abc 12", // سلام abc 12
        std::string(300, 'w') + " " + std::string(200, 'i'),
    };
    TextSettings s;
    s.fontSize = 36;
    s.richText = true;
    s.anchor = TextAnchor::MiddleCenter;
    s.alignment = TextAlignment::Center;

    // First in one order, each into a result of its own.
    std::vector<TextLayoutResult> first;
    for (auto& f : fonts)
        for (const auto& t : texts) {
            first.emplace_back();
            TextLayout::Build(*f, t, s, first.back());
            ASSERT_FALSE(first.back().quads.empty()) << t;
        }
    // The same text in the other font is laid out with that font's own glyphs.
    EXPECT_NE(first[0].maxX - first[0].minX, first[texts.size()].maxX - first[texts.size()].minX);

    // Then the other way round, fonts alternating, into one reused result: every layout
    // gives what it gave the first time, however long or short the one before it was.
    TextLayoutResult again;
    for (std::size_t k = 0; k < texts.size(); ++k)
        for (int fi = 1; fi >= 0; --fi) {
            const std::size_t ti = texts.size() - 1 - k;
            TextLayout::Build(*fonts[fi], texts[ti], s, again);
            EXPECT_TRUE(SameLayout(again, first[static_cast<std::size_t>(fi) * texts.size() + ti]))
                << names[fi] << ": " << texts[ti];
        }
}
