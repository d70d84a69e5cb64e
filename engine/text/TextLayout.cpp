/*
 * Turns a UTF-8 string into coloured, textured quads for one font. Decode strips the tags and
 * yields code points with an attribute index each; LayoutOnce splits them at line breaks, gets
 * each line's glyphs from the font's LineCache (which calls Shaper on a miss), and places them by
 * alignment and anchor. Build runs that pass, repeats it once on a cleared atlas if glyphs found
 * no room, and only then turns atlas pixels into texture coordinates. Shaper and cache belong to
 * the font and are shared by its layouts, so their scratch buffers hold one line's work at a time.
 */
#include "engine/text/TextLayout.h"

#include "platform/EngineLog.h"

#include <fribidi.h>
#include <hb.h>
#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

struct Attr {
    FontStyle style = FontStyle::Normal;
    bool hasColor = false;
    Color color;
};

// cps and attr always have the same length, and attrs has at least one element after Decode.
struct Decoded {
    std::u32string cps;
    std::vector<std::uint16_t> attr; // index into attrs, per code point
    std::vector<Attr> attrs;
};

// Takes six or eight digits without the '#'; six leave alpha at 1. "FF8000" gives 1, 128/255 and
// 0. The colour is written only when every digit is valid.
bool ParseHex(std::u32string_view s, Color& c) {
    auto hex = [](char32_t ch, int& v) {
        if (ch >= '0' && ch <= '9')
            v = int(ch - '0');
        else if (ch >= 'a' && ch <= 'f')
            v = int(ch - 'a' + 10);
        else if (ch >= 'A' && ch <= 'F')
            v = int(ch - 'A' + 10);
        else
            return false;
        return true;
    };
    if (s.size() != 6 && s.size() != 8) return false;
    float comp[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < s.size(); i += 2) {
        int hi, lo;
        if (!hex(s[i], hi) || !hex(s[i + 1], lo)) return false;
        comp[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    c = {comp[0], comp[1], comp[2], comp[3]};
    return true;
}

// Accepts a value with or without double quotes, either '#' and hex digits or one of the
// lower-case names below; the comparison is case-sensitive.
bool ParseColorValue(std::u32string_view v, Color& c) {
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') return ParseHex(v.substr(1), c);
    struct Named {
        const char* n;
        Color c;
    };
    static const Named names[] = {
        {"black", {0, 0, 0, 1}},       {"white", {1, 1, 1, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},    {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},      {"cyan", {0, 1, 1, 1}},          {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},     {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.647f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
    };
    for (auto& n : names) {
        std::string_view name(n.n);
        if (name.size() != v.size()) continue;
        bool eq = true;
        for (std::size_t i = 0; i < v.size() && eq; ++i) eq = v[i] == char32_t(name[i]);
        if (eq) {
            c = n.c;
            return true;
        }
    }
    return false;
}

// Reads the tags that start at `i` ('<'); true and the new index when it is one
// of ours and it applies.
struct TagState {
    // Counters rather than flags, so in "<b><b>x</b>y</b>" the y is still bold. Colours form a
    // stack, and closing one brings back the colour around it.
    int bold = 0, italic = 0;
    std::vector<Color> colors;
};

// When this returns false, neither st nor next has been touched, and the caller keeps the '<' as
// ordinary text.
bool TryTag(std::u32string_view s, std::size_t i, TagState& st, std::size_t& next) {
    std::size_t close = s.find(U'>', i + 1);
    // Limits the tag body to 63 characters, so a stray '<' in long text is not paired with a
    // distant '>'.
    if (close == std::u32string_view::npos || close - i > 64) return false;
    std::u32string_view body = s.substr(i + 1, close - i - 1);
    auto is = [&](std::u32string_view a, const char* b) {
        std::string_view bb(b);
        if (a.size() != bb.size()) return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if (a[k] != char32_t(bb[k])) return false;
        return true;
    };
    if (is(body, "b")) {
        ++st.bold;
        next = close + 1;
        return true;
    }
    if (is(body, "i")) {
        ++st.italic;
        next = close + 1;
        return true;
    }
    if (is(body, "/b")) {
        // A closing tag with nothing open is not a tag: it stays visible and the counter cannot go
        // below zero.
        if (st.bold == 0) return false;
        --st.bold;
        next = close + 1;
        return true;
    }
    if (is(body, "/i")) {
        if (st.italic == 0) return false;
        --st.italic;
        next = close + 1;
        return true;
    }
    if (is(body, "/color")) {
        if (st.colors.empty()) return false;
        st.colors.pop_back();
        next = close + 1;
        return true;
    }
    if (body.size() > 6 && is(body.substr(0, 6), "color=")) {
        Color c;
        if (!ParseColorValue(body.substr(6), c)) return false;
        st.colors.push_back(c);
        next = close + 1;
        return true;
    }
    return false;
}

// Fills d from scratch. Tags leave no code points behind, so later indices count visible text and
// line breaks, not positions in the source string.
void Decode(std::string_view text, const TextSettings& s, Decoded& d) {
    d.cps.clear();
    d.attr.clear();
    d.attrs.clear();
    std::u32string raw;
    raw.reserve(text.size());
    if (utf8::is_valid(text.begin(), text.end())) {
        utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(raw));
    } else {
        std::string fixed;
        // Broken byte sequences become U+FFFD, because the unchecked conversion that follows needs
        // valid UTF-8.
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(fixed), 0xFFFD);
        utf8::unchecked::utf8to32(fixed.begin(), fixed.end(), std::back_inserter(raw));
    }
    TagState st;
    Attr cur;
    cur.style = s.fontStyle;
    // Entry 0 is the plain style of the settings. It serves text before the first tag and gives
    // currentAttr a last entry to compare with.
    d.attrs.push_back(cur);
    auto currentAttr = [&]() -> std::uint16_t {
        Attr a;
        a.style = MakeFontStyle(IsBold(s.fontStyle) || st.bold > 0, IsItalic(s.fontStyle) || st.italic > 0);
        if (!st.colors.empty()) {
            a.hasColor = true;
            a.color = st.colors.back();
        }
        // Only the newest entry is compared, so a tag pair around nothing adds no entry, while
        // returning to an older style does add a new one.
        const Attr& last = d.attrs.back();
        if (last.style == a.style && last.hasColor == a.hasColor && (!a.hasColor || last.color == a.color))
            return static_cast<std::uint16_t>(d.attrs.size() - 1);
        // The index has 16 bits. Once the table is full, later text keeps the last entry's look
        // instead of wrapping round to a wrong one.
        if (d.attrs.size() >= 0xFFFF) return static_cast<std::uint16_t>(d.attrs.size() - 1);
        d.attrs.push_back(a);
        return static_cast<std::uint16_t>(d.attrs.size() - 1);
    };
    std::uint16_t a = 0;
    d.cps.reserve(raw.size());
    d.attr.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size();) {
        char32_t c = raw[i];
        if (c == '<' && s.richText) {
            std::size_t next;
            if (TryTag(raw, i, st, next)) {
                a = currentAttr();
                i = next;
                continue;
            }
        }
        ++i;
        // Dropping '\r' makes "\r\n" count as one line break.
        if (c == '\r') continue;
        if (c == '\t') {
            // A tab is a fixed number of spaces, not a jump to a column; a negative size gives
            // none, and more than 16 is cut to 16.
            for (int k = 0; k < std::clamp(s.tabSize, 0, 16); ++k) {
                d.cps.push_back(' ');
                d.attr.push_back(a);
            }
            continue;
        }
        if (c < 0x20 && c != '\n') continue;
        d.cps.push_back(c);
        d.attr.push_back(a);
    }
}

// A cheap test that lets plain left-to-right lines skip the bidi work. It covers right-to-left
// scripts and also the invisible direction marks, which can change the order without any such
// letter.
bool MayBeRtl(std::u32string_view s) {
    for (char32_t c : s)
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
            (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||
            (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF))
            return true;
    return false;
}

// x and y are pixel offsets from the start of the line's baseline, with y pointing up.
struct PosGlyph {
    Font::FaceChoice face;
    std::uint32_t gid;
    int faceIndex;
    float x, y;
    std::uint32_t cluster; // index into the line's code points
};

// A stretch of code points that can go to HarfBuzz in one call: one face, one style, one script
// and one bidi level. An odd level means right to left.
struct Run {
    std::size_t start, length;
    int level;
    int face;
    FontStyle style;
    hb_script_t script;
};

// Keeps its HarfBuzz buffer and vectors between lines to save allocations. ShapeLine resets them
// before use, so nothing carries over from the line before.
class Shaper {
public:
    Shaper() : m_buf(hb_buffer_create()) {}
    ~Shaper() { hb_buffer_destroy(m_buf); }

    // Shapes one line: glyphs in visual order, returns the pen advance (pixels).
    float ShapeLine(Font& font, std::u32string_view line, const std::uint16_t* attrIdx, const std::vector<Attr>& attrs,
                    int px, std::vector<PosGlyph>& out) {
        out.clear();
        if (line.empty()) return 0;
        std::size_t n = line.size();
        // Level 0 throughout means left to right, which is also what remains if the bidi step is
        // skipped or fails.
        m_levels.assign(n, 0);
        if (MayBeRtl(line)) {
            m_types.resize(n);
            m_brackets.resize(n);
            fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(line.data()), static_cast<FriBidiStrIndex>(n),
                                   m_types.data());
            fribidi_get_bracket_types(reinterpret_cast<const FriBidiChar*>(line.data()),
                                      static_cast<FriBidiStrIndex>(n), m_types.data(), m_brackets.data());
            // A neutral base lets FriBidi take the paragraph direction from the line's own first
            // strong character.
            FriBidiParType base = FRIBIDI_PAR_ON;
            std::vector<FriBidiLevel> lv(n);
            if (fribidi_get_par_embedding_levels_ex(m_types.data(), m_brackets.data(), static_cast<FriBidiStrIndex>(n),
                                                    &base, lv.data()) == 0) {
                std::fill(lv.begin(), lv.end(), 0);
            }
            for (std::size_t i = 0; i < n; ++i) m_levels[i] = lv[i];
        }
        // itemise
        m_runs.clear();
        hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
        for (std::size_t i = 0; i < n; ++i) {
            char32_t c = line[i];
            hb_script_t sc = hb_unicode_script(uf, c);
            hb_unicode_general_category_t gc = hb_unicode_general_category(uf, c);
            // Characters without a script of their own, such as digits and punctuation, do not
            // break a run.
            bool weak = sc == HB_SCRIPT_COMMON || sc == HB_SCRIPT_INHERITED || sc == HB_SCRIPT_UNKNOWN;
            bool mark = gc == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
                        gc == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
                        gc == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || c == 0x200C || c == 0x200D;
            FontStyle style = attrs[attrIdx[i]].style;
            int level = m_levels[i];
            Run* last = m_runs.empty() ? nullptr : &m_runs.back();
            int face;
            // Marks, joiners and spaces stay in the face of the text before them: a mark from
            // another font could not attach to its base letter, and a space would split the run.
            if (last && (mark || c == ' '))
                face = last->face;
            else {
                face = font.FaceFor(c);
                // No face has the character: it stays with the previous run's face, or the main
                // face at the start, and shapes to that face's missing glyph.
                if (face < 0) face = last ? last->face : 0;
            }
            if (last && last->face == face && last->level == level && last->style == style &&
                (weak || last->script == sc || last->script == HB_SCRIPT_COMMON)) {
                // A run that began with neutral characters takes the first real script it meets,
                // so "(a" becomes one Latin run.
                if (!weak) last->script = sc;
                ++last->length;
                continue;
            }
            m_runs.push_back({i, 1, level, face, style, weak ? HB_SCRIPT_COMMON : sc});
        }
        // visual order of the runs (rule L2 on run levels)
        m_order.resize(m_runs.size());
        for (std::size_t i = 0; i < m_runs.size(); ++i) m_order[i] = i;
        // minOdd stays 255 when no run is right to left, and the loop below then does nothing.
        int maxLevel = 0, minOdd = 255;
        for (auto& r : m_runs) {
            maxLevel = std::max(maxLevel, r.level);
            if (r.level & 1) minOdd = std::min(minOdd, r.level);
        }
        // From the highest level down to the lowest odd one, each stretch at or above the level is
        // reversed. Levels 0,1,2,1 keep their order at level 2; at level 1 the last three turn
        // round, giving runs 0,3,2,1.
        for (int lvl = maxLevel; lvl >= minOdd && lvl > 0; --lvl) {
            for (std::size_t i = 0; i < m_order.size();) {
                if (m_runs[m_order[i]].level >= lvl) {
                    std::size_t j = i;
                    while (j < m_order.size() && m_runs[m_order[j]].level >= lvl) ++j;
                    std::reverse(m_order.begin() + static_cast<std::ptrdiff_t>(i),
                                 m_order.begin() + static_cast<std::ptrdiff_t>(j));
                    i = j;
                } else {
                    ++i;
                }
            }
        }
        float pen = 0;
        for (std::size_t oi : m_order) {
            const Run& r = m_runs[oi];
            Font::FaceChoice fc = font.Choose(r.face, r.style);
            hb_font_t* hf = font.ShapingFont(fc.fileId, px);
            // Clearing also resets direction, script and language, so they are set again for each
            // run.
            hb_buffer_clear_contents(m_buf);
            // The whole line is passed with the run as a window in it. HarfBuzz thus sees the
            // neighbours, which Arabic joining needs, and its clusters index the line rather than
            // the run.
            hb_buffer_add_utf32(m_buf, reinterpret_cast<const uint32_t*>(line.data()), static_cast<int>(n),
                                static_cast<unsigned>(r.start), static_cast<int>(r.length));
            hb_buffer_set_direction(m_buf, (r.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
            // A run made only of neutral characters has no script to shape by, so Latin stands in.
            hb_buffer_set_script(m_buf, r.script == HB_SCRIPT_COMMON ? HB_SCRIPT_LATIN : r.script);
            hb_buffer_set_language(m_buf, hb_language_get_default());
            hb_shape(hf, m_buf, nullptr, 0);
            unsigned count = 0;
            hb_glyph_info_t* info = hb_buffer_get_glyph_infos(m_buf, &count);
            hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(m_buf, &count);
            float bold = fc.synthBold ? Font::SyntheticBoldAdvance(px) : 0.0f;
            for (unsigned g = 0; g < count; ++g) {
                // Positions come in 1/64 pixel, so an advance of 640 moves the pen 10 pixels.
                // Offsets shift only this glyph, not the pen.
                out.push_back({fc, info[g].codepoint, r.face, pen + pos[g].x_offset / 64.0f, pos[g].y_offset / 64.0f,
                               info[g].cluster});
                float adv = pos[g].x_advance / 64.0f;
                // Glyphs without an advance, such as combining marks, get no bold widening, or
                // they would push the next letter away.
                pen += adv + (adv > 0 ? bold : 0.0f);
            }
        }
        return pen;
    }

private:
    hb_buffer_t* m_buf;
    std::vector<int> m_levels;
    std::vector<FriBidiCharType> m_types;
    std::vector<FriBidiBracketType> m_brackets;
    std::vector<Run> m_runs;
    std::vector<std::size_t> m_order;
};

// One font's shaped lines by pixel size, text and styles: a text set again, or grown
// by a line or a word as the overflow loops do, reshapes only what is new.
class LineCache {
public:
    float Shape(Shaper& shaper, Font& font, std::u32string_view line, const std::uint16_t* attrIdx,
                const std::vector<Attr>& attrs, int px, std::vector<PosGlyph>& out) {
        // Very long lines are shaped each time, so that one of them cannot take up much of the
        // cache.
        if (line.size() > kMaxLine) return shaper.ShapeLine(font, line, attrIdx, attrs, px, out);
        m_key.clear();
        m_key.reserve(line.size() * 2 + 1);
        m_key.push_back(static_cast<char32_t>(px));
        // The key is the size followed by pairs of code point and style, 21 elements for ten
        // characters. Colour is left out because it does not affect shaping, so a recoloured text
        // still hits.
        for (std::size_t i = 0; i < line.size(); ++i) {
            m_key.push_back(line[i]);
            m_key.push_back(static_cast<char32_t>(attrs[attrIdx[i]].style));
        }
        auto it = m_lines.find(m_key);
        if (it != m_lines.end()) {
            out = it->second.glyphs;
            return it->second.width;
        }
        float w = shaper.ShapeLine(font, line, attrIdx, attrs, px, out);
        // When the budget would be exceeded the whole cache is dropped, which needs no record of
        // use. The result is already in out and does not depend on the entries.
        if (m_chars + m_key.size() > kMaxChars) {
            m_lines.clear();
            m_chars = 0;
        }
        m_chars += m_key.size();
        m_lines.emplace(m_key, Entry{out, w});
        return w;
    }

private:
    static constexpr std::size_t kMaxLine = 4096;
    static constexpr std::size_t kMaxChars = 1u << 18;
    struct Entry {
        std::vector<PosGlyph> glyphs;
        float width;
    };
    std::u32string m_key;
    std::unordered_map<std::u32string, Entry> m_lines;
    std::size_t m_chars = 0;
};

} // namespace

// The shaper's buffers and the shaped lines of one font. Every layout of the font uses
// them within one call (nothing there lays out again), so layouts in a row or nested
// never see each other's work; what a layout builds up lives in its own locals.
struct Font::LayoutCache {
    Shaper shaper;
    LineCache lines;
};

// Defined here because delete needs the complete LayoutCache type to run its destructor.
void Font::LayoutCacheDeleter::operator()(LayoutCache* cache) const { delete cache; }

Font::LayoutCache& Font::layoutCache() {
    // Created at the first layout, so a font that is never laid out holds no shaping buffers.
    if (!m_layoutCache) m_layoutCache.reset(new LayoutCache());
    return *m_layoutCache;
}

namespace {

// start and length count code points in Decoded, without the line break; firstGlyph and glyphCount
// point into the glyphs of all lines together.
struct LineOut {
    std::size_t start, length;
    float width;
    std::size_t firstGlyph, glyphCount;
};

// One pass; false when the atlas filled up on the way (the glyphs that found no room
// are left out, the others are laid out).
bool LayoutOnce(Font& font, const Decoded& d, const TextSettings& s, TextLayoutResult& out) {
    out.Clear();
    int px = s.fontSize > 0 ? s.fontSize : Font::kDefaultPixelSize;
    int rasterPx = std::min(px, Font::kMaxRasterPixelSize);
    // Sizes above the raster limit are drawn from smaller bitmaps and scaled up: at twice the
    // limit the last factor is 2. Below the limit it is 1, and a character size of 1 gives 0.1
    // units per pixel.
    float scale = s.characterSize * 0.1f * (float(px) / float(rasterPx));
    Font::LineMetrics lm = font.GetLineMetrics(rasterPx);

    Font::LayoutCache& cache = font.layoutCache();
    std::vector<PosGlyph> lineGlyphs;
    std::vector<PosGlyph> all;
    std::vector<LineOut> lines;
    std::size_t start = 0;
    // Runs one step past the end to close the last line. Empty text therefore gives one empty line
    // and "a\n" gives two, so lines is never empty below.
    for (std::size_t i = 0; i <= d.cps.size(); ++i) {
        if (i == d.cps.size() || d.cps[i] == '\n') {
            std::u32string_view line(d.cps.data() + start, i - start);
            float w = cache.lines.Shape(cache.shaper, font, line, d.attr.data() + start, d.attrs, rasterPx, lineGlyphs);
            lines.push_back({start, i - start, w, all.size(), lineGlyphs.size()});
            all.insert(all.end(), lineGlyphs.begin(), lineGlyphs.end());
            start = i + 1;
        }
    }
    out.lineCount = static_cast<int>(lines.size());
    float blockW = 0;
    for (auto& l : lines) blockW = std::max(blockW, l.width);
    float step = lm.lineHeight * s.lineSpacing;
    // The block's top is y 0 and y falls downwards. With ascender 8, descender -2, step 12 and two
    // lines, the bottom is -8 - 12 - 2 = -22.
    float bottom = -lm.ascender - step * float(lines.size() - 1) + lm.descender;
    int a = static_cast<int>(s.anchor);
    if (a < 0 || a > 8) a = 0;
    // The anchor's remainder by 3 picks the column and its quotient the row: 5 gives right and
    // middle, so ax is blockW and ay half of bottom.
    float ax = (a % 3 == 0) ? 0.0f : (a % 3 == 1) ? blockW / 2 : blockW;
    float ay = (a / 3 == 0) ? 0.0f : (a / 3 == 1) ? bottom / 2 : bottom;

    bool any = false;
    bool complete = true;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const LineOut& l = lines[li];
        float lx = s.alignment == TextAlignment::Center  ? (blockW - l.width) / 2
                   : s.alignment == TextAlignment::Right ? blockW - l.width
                                                         : 0.0f;
        float baseline = -lm.ascender - step * float(li);
        for (std::size_t gi = l.firstGlyph; gi < l.firstGlyph + l.glyphCount; ++gi) {
            const PosGlyph& pg = all[gi];
            const Font::Glyph* g = font.GetGlyph(pg.face, rasterPx, pg.gid);
            if (!g) {
                // The pass goes on after a miss, so the result is still usable if the second pass
                // fails too.
                complete = false;
                continue;
            }
            // No quad is needed without a bitmap; the glyph's advance is already in the positions
            // of those after it.
            if (!g->inAtlas) continue;
            TextQuad q;
            q.x0 = (lx + pg.x + g->bearingX - ax) * scale;
            q.x1 = q.x0 + g->slot.width * scale;
            q.y1 = (baseline + pg.y + g->bearingY - ay) * scale;
            q.y0 = q.y1 - g->slot.height * scale;
            // Kept in atlas pixels for now: a later glyph in this pass can make the page grow,
            // which would falsify coordinates already divided by its size.
            q.u0 = float(g->slot.x);
            q.u1 = float(g->slot.x + g->slot.width);
            q.vTop = float(g->slot.y);
            q.vBottom = float(g->slot.y + g->slot.height);
            q.page = g->page;
            out.pageCount = std::max(out.pageCount, g->page + 1);
            // The cluster leads back to the code point and so to its colour. A ligature over two
            // colours is one quad and takes the colour of the code point its cluster names.
            std::size_t cpIndex = l.start + std::min<std::size_t>(pg.cluster, l.length ? l.length - 1 : 0);
            const Attr& at = d.attrs[d.attr[cpIndex]];
            q.color = at.hasColor ? at.color : s.color;
            // The first quad sets the box, so that the origin is not included when no glyph
            // touches it.
            if (!any) {
                out.minX = q.x0;
                out.maxX = q.x1;
                out.minY = q.y0;
                out.maxY = q.y1;
                any = true;
            } else {
                out.minX = std::min(out.minX, q.x0);
                out.maxX = std::max(out.maxX, q.x1);
                out.minY = std::min(out.minY, q.y0);
                out.maxY = std::max(out.maxY, q.y1);
            }
            out.quads.push_back(q);
        }
    }
    return complete;
}

} // namespace

void TextLayout::Build(Font& font, std::string_view text, const TextSettings& settings, TextLayoutResult& out) {
    Decoded d;
    Decode(text, settings, d);
    bool ok = LayoutOnce(font, d, settings, out);
    if (!ok) {
        // Room may be taken by glyphs of other texts, so one more pass starts with an empty atlas.
        // A second miss means this text alone is too much, and a third pass would not help.
        font.ClearAtlas();
        ok = LayoutOnce(font, d, settings, out);
        if (!ok)
            platform::EngineLog::Write("fonts: a text needs more glyphs than the " +
                                       std::to_string(font.maxAtlasPages()) + " atlas pages of \"" + font.name() +
                                       "\" hold; some are not drawn");
    }
    for (auto& q : out.quads) {
        // The sheet's size is final only now. A glyph at pixel 64 gives 0.25 on a 256 sheet but
        // 0.125 if it grew to 512.
        const float inv = 1.0f / float(font.atlas(q.page).size());
        q.u0 *= inv;
        q.u1 *= inv;
        q.vTop *= inv;
        q.vBottom *= inv;
    }
    // Read last, after any ClearAtlas above, so it belongs to the atlas state the quads refer to.
    out.generation = font.generation();
}

// Shapes only the first line and goes straight to the shaper, without the line cache. A size below
// 1 becomes 1, not the default size that LayoutOnce would take.
std::vector<std::uint32_t> TextLayout::ShapedGlyphs(Font& font, std::string_view text, FontStyle style, int fontSize) {
    Decoded d;
    TextSettings s;
    s.fontStyle = style;
    Decode(text, s, d);
    std::size_t end = d.cps.find(U'\n');
    if (end == std::u32string::npos) end = d.cps.size();
    std::vector<PosGlyph> glyphs;
    font.layoutCache().shaper.ShapeLine(font, std::u32string_view(d.cps.data(), end), d.attr.data(), d.attrs,
                                        std::min(std::max(fontSize, 1), Font::kMaxRasterPixelSize), glyphs);
    std::vector<std::uint32_t> ids;
    // The face index sits above the low 24 bits that hold the glyph id: glyph 36 of face 1 becomes
    // 0x01000024.
    for (auto& g : glyphs) ids.push_back((std::uint32_t(g.faceIndex) << 24) | (g.gid & 0xFFFFFF));
    return ids;
}

} // namespace engine
