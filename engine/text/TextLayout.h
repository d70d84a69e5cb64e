#pragma once
// Lays a string out with a font: rich-text tags (when on), "\n" line breaks,
// right-to-left runs (FriBidi), shaping (HarfBuzz), fallback faces, alignment of the
// lines and the anchor of the block. The result is the quads to draw and their
// bounds, in the text mesh's local units: one font pixel is characterSize / 10 units
// (so a text's size is proportional to fontSize x characterSize), y up, the anchor
// point of the block at the origin.
#include "engine/Color.h"
#include "engine/text/Font.h"
#include "engine/text/TextTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

struct TextSettings {
    int fontSize = 0;        // pixels; 0 or less: the font's default size
    float characterSize = 1; // scales the whole text
    float lineSpacing = 1;   // factor of the font's line height
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white();
    bool richText = false; // <b>, <i>, <color=#RRGGBB[AA] or name> and their ends
    float offsetZ = 0;     // z of every vertex
    int tabSize = 4;       // a tab is this many spaces
};

struct TextQuad {
    float x0, y0, x1, y1;        // left, bottom, right, top
    float u0, vTop, u1, vBottom; // coordinates 0..1 on its atlas page, v counted from the page's first row
    Color color;
    int page = 0; // the font's atlas page the glyph lies on
};

struct TextLayoutResult {
    std::vector<TextQuad> quads;
    // bounds of the quads (all zero when nothing is drawn)
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    int lineCount = 0;
    std::uint64_t generation = 0; // the font's atlas generation the quads refer to
    int pageCount = 0;            // one more than the highest page a quad uses (0: no quads)
    void Clear() {
        quads.clear();
        minX = minY = maxX = maxY = 0;
        lineCount = 0;
        pageCount = 0;
    }
};

class TextLayout {
public:
    // Lays `text` (UTF-8; invalid bytes show as U+FFFD) out into `out`.
    static void Build(Font& font, std::string_view text, const TextSettings& settings, TextLayoutResult& out);
    // The glyphs of the first line in visual order, as (face index << 24 | glyph id):
    // what shaping made of the text.
    static std::vector<std::uint32_t> ShapedGlyphs(Font& font, std::string_view text,
                                                   FontStyle style = FontStyle::Normal, int fontSize = 32);
};

} // namespace engine
