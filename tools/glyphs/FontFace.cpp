/*
 * Turns font outlines into 8-bit coverage pictures through FreeType and paints them, with lines,
 * arcs and rectangles, onto an RGBA canvas. FontFace::Render is the one source of glyphs: three
 * code points are sent to helpers that compose a glyph here, the others go to FreeType, and
 * TextWidth and the canvas's text calls build on it. The helpers call Render again for the parts
 * they need, the caption on a second face that it opens itself. In the canvas the lines, arcs,
 * rectangles and glyphs all end in Blend, which does the bounds check and the alpha mixing. Open
 * has to succeed before Render gives anything.
 */
#include "tools/glyphs/FontFace.h"

#include "platform/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

namespace tav {

// Owns the FreeType handles, which FontFace's destructor releases. The nested caption face has a
// library of its own, so it doesn't depend on the order in which these handles go.
struct FontFace::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // the bold text face of the caption glyphs, opened at the first one drawn
    std::unique_ptr<FontFace> caption;
    // Set before the first attempt, so a bold font that cannot be opened is tried once and not
    // again at each caption.
    bool captionTried = false;
};

namespace {

// Rounds to nearest after clamping, so half coverage becomes 128 (127.5 rounded up).
std::uint8_t CoverByte(double cover) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(cover, 0.0, 1.0) * 255));
}

// The coverage of a pixel whose centre is at (px, py) by a stroke of `half` half width with
// round ends from (x0, y0) to (x1, y1).
double StrokeCover(double px, double py, double x0, double y0, double x1, double y1, double half) {
    const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    // t is the nearest point of the segment as a fraction of its length. Clamping it to 0..1 is
    // what makes the ends round, and a segment of no length is treated as a dot at its start
    // instead of dividing by zero.
    const double t = length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0) : 0.0;
    // The edge fades over one pixel centred on the stroke's border: with half = 2, a distance of
    // 1.5 gives 1, 2 gives 0.5 and 2.5 gives 0.
    return std::clamp(half + 0.5 - std::hypot(px - (x0 + t * dx), py - (y0 + t * dy)), 0.0, 1.0);
}

// Sizes the glyph and clears its coverage, also when `out` is reused. The left, top and advance
// keep their old values, so each caller sets them itself.
void Blank(FontFace::Glyph& out, int width, int height) {
    out.width = width;
    out.height = height;
    out.coverage.assign(static_cast<std::size_t>(width) * height, 0);
}

// The speaker of the icon font (its "volume off" glyph, the cone without waves) with a
// cross where the waves would be, its strokes as heavy as the waves of the font's louder
// speakers.
bool MutedSpeaker(const FontFace& face, int pixels, FontFace::Glyph& out) {
    FontFace::Glyph speaker;
    if (!face.Render(0xf026, pixels, speaker)) return false;
    const double half = std::max(1.0, 0.06 * pixels);
    const double side = std::round(0.36 * pixels);
    const int gap = static_cast<int>(std::lround(0.1 * pixels));
    // Room on both sides of the cross for half the stroke, which reaches past the end points of
    // its centre lines.
    const int pad = static_cast<int>(std::ceil(half));
    // For 100 pixels, half is 6, side 36, gap 10 and pad 6, so the glyph is 58 pixels wider than
    // the speaker. The height stays the speaker's, and the cross is drawn only within it.
    Blank(out, speaker.width + gap + static_cast<int>(side) + 2 * pad, speaker.height);
    out.left = speaker.left;
    out.top = speaker.top;
    // Repeats the speaker's left bearing on the right, so the composed glyph has equal margins.
    out.advance = speaker.left + out.width + speaker.left;
    for (int y = 0; y < speaker.height; ++y)
        for (int x = 0; x < speaker.width; ++x)
            out.coverage[static_cast<std::size_t>(y) * out.width + x] =
                speaker.coverage[static_cast<std::size_t>(y) * speaker.width + x];
    // The centre of the cross: with the numbers above it lies 34 pixels right of the speaker, and
    // the strokes span 10 to 58, exactly the space after the gap.
    const double cx = speaker.width + gap + pad + side / 2, cy = speaker.height / 2.0, r = side / 2;
    for (int y = 0; y < out.height; ++y)
        for (int x = speaker.width; x < out.width; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // The larger of the two strokes' coverages, not their sum, so the crossing isn't
            // heavier than the arms.
            const double cover = std::max(StrokeCover(px, py, cx - r, cy - r, cx + r, cy + r, half),
                                          StrokeCover(px, py, cx - r, cy + r, cx + r, cy - r, half));
            std::uint8_t& c = out.coverage[static_cast<std::size_t>(y) * out.width + x];
            c = std::max(c, CoverByte(cover));
        }
    return true;
}

// An optical disc as large as the icon font's full circle: a round face with a clear centre
// hole and two short clear arcs of sheen, up left and down right.
void Disc(int pixels, FontFace::Glyph& out) {
    // At least 4 pixels, so tiny sizes still give a picture. For 100 pixels: size 86, left 7, top
    // 79 and advance 100.
    const int size = std::max(4, static_cast<int>(std::lround(0.86 * pixels)));
    Blank(out, size, size);
    out.left = static_cast<int>(std::lround(0.07 * pixels));
    out.top = static_cast<int>(std::lround(0.79 * pixels));
    out.advance = out.left * 2 + size;
    const double c = size / 2.0, radius = c, hole = 0.22 * radius, sheen = 0.62 * radius;
    const double sheenHalf = std::max(0.75, 0.06 * radius);
    const double pi = std::numbers::pi;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double px = x + 0.5 - c, py = y + 0.5 - c, d = std::hypot(px, py);
            // The smaller of two ramps, one falling at the outer rim and one rising at the hole's
            // edge, leaves a smoothed ring.
            double cover = std::min(std::clamp(radius - d + 0.5, 0.0, 1.0), std::clamp(d - hole + 0.5, 0.0, 1.0));
            const double a = std::atan2(py, px);
            // Rows run downwards, so negative angles lie above the centre: -0.9 pi to -0.6 pi is
            // up left, and 0.1 pi to 0.4 pi is the same arc turned by half a circle.
            const bool upLeft = a > -0.9 * pi && a<-0.6 * pi, downRight = a> 0.1 * pi && a < 0.4 * pi;
            if (upLeft || downRight) cover *= 1.0 - std::clamp(sheenHalf + 0.5 - std::fabs(d - sheen), 0.0, 1.0);
            out.coverage[static_cast<std::size_t>(y) * size + x] = CoverByte(cover);
        }
}

// A caption in the bold text face: its glyphs side by side on one baseline, at a size
// that makes it about as wide as an icon of `pixels` pixels.
bool Caption(const FontFace& face, std::u32string_view text, int pixels, FontFace::Glyph& out) {
    // Smaller than the icon size, as the caption sets several letters side by side: 62 pixels per
    // em for an icon of 100.
    const int size = std::max(1, static_cast<int>(std::lround(0.62 * pixels)));
    // The glyphs are kept with their x until all are measured, because the size of the joint
    // picture is known only then.
    std::vector<std::pair<int, FontFace::Glyph>> placed;
    int pen = 0, minX = 0, maxX = 0, top = 0, bottom = 0;
    bool first = true;
    for (char32_t cp : text) {
        FontFace::Glyph g;
        if (!face.Render(cp, size, g)) return false;
        const int x = pen + g.left;
        // `first` lets the first glyph set the box outright. Otherwise the starting zeros would
        // count as an edge, and a first letter with a left bearing of 3 would get 3 empty columns.
        if (first || x < minX) minX = x;
        if (first || x + g.width > maxX) maxX = x + g.width;
        if (first || g.top > top) top = g.top;
        // How far the glyph reaches below the baseline; negative when it ends above it.
        if (first || g.height - g.top > bottom) bottom = g.height - g.top;
        first = false;
        pen += g.advance;
        placed.emplace_back(x, std::move(g));
    }
    if (placed.empty()) return false;
    Blank(out, maxX - minX, top + bottom);
    out.left = minX;
    out.top = top;
    out.advance = pen;
    for (const auto& [x, g] : placed)
        for (int y = 0; y < g.height; ++y)
            for (int gx = 0; gx < g.width; ++gx) {
                // Shifts from pen coordinates to the box, whose column 0 is minX and whose row 0
                // is `top` pixels above the baseline.
                std::uint8_t& c = out.coverage[static_cast<std::size_t>(top - g.top + y) * out.width + (x - minX + gx)];
                // Boxes of neighbouring letters may overlap, so the larger coverage is kept and an
                // empty corner doesn't erase the letter beside it.
                c = std::max(c, g.coverage[static_cast<std::size_t>(y) * g.width + gx]);
            }
    return true;
}

} // namespace

FontFace::FontFace() : m_impl(std::make_unique<Impl>()) {}

// The face goes first: FT_Done_FreeType also destroys the faces of its library, and the face
// handle would dangle after it.
FontFace::~FontFace() {
    if (m_impl->face) FT_Done_Face(m_impl->face);
    if (m_impl->library) FT_Done_FreeType(m_impl->library);
}

bool FontFace::Open(const std::string& file, std::string* error) {
    // The old face is closed before the new file is tried, so a failed Open leaves no face open.
    // The library is kept and used again.
    if (m_impl->face) {
        FT_Done_Face(m_impl->face);
        m_impl->face = nullptr;
    }
    if (!m_impl->library && FT_Init_FreeType(&m_impl->library) != 0) {
        m_impl->library = nullptr;
        if (error) *error = "the font library cannot start";
        return false;
    }
    if (FT_New_Face(m_impl->library, file.c_str(), 0, &m_impl->face) != 0) {
        m_impl->face = nullptr;
        if (error) *error = "cannot open the font " + file;
        return false;
    }
    return true;
}

bool FontFace::isOpen() const { return m_impl->face != nullptr; }

bool FontFace::Render(char32_t codePoint, int pixels, Glyph& out) const {
    FT_Face face = m_impl->face;
    // Applies to the composed glyphs too: even the disc, which takes nothing from the font, needs
    // an open face.
    if (!face || pixels <= 0) return false;
    switch (codePoint) {
    case kMutedSpeakerGlyph: return MutedSpeaker(*this, pixels, out);
    case kDiscGlyph: Disc(pixels, out); return true;
    case kOkCaptionGlyph:
        if (!m_impl->captionTried) {
            m_impl->captionTried = true;
            auto caption = std::make_unique<FontFace>();
            if (caption->Open(kBoldTextFontFile)) m_impl->caption = std::move(caption);
        }
        // The caption's letters are ordinary code points rendered by the second face, so the call
        // back into Render goes no deeper.
        return m_impl->caption && Caption(*m_impl->caption, U"OK", pixels, out);
    default: break;
    }
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(codePoint));
    // Index 0 is FreeType's answer for a character the font doesn't map; refusing it keeps the
    // font's "missing glyph" box out of the pictures.
    if (index == 0 && codePoint != U' ') return false;
    // The size is state of the shared face, so it is set before each load, although the method is
    // const. For the same reason two threads must not render from one FontFace at once.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // FreeType gives the advance in 1/64 pixel: 640 becomes 10, and fractions are dropped.
    out.advance = static_cast<int>(slot->advance.x >> 6);
    out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    // Copied because the slot is overwritten by the next load. Rows are found by `pitch`, as
    // FreeType may pad them beyond the width.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.coverage[static_cast<std::size_t>(y) * out.width + x] = bm.buffer[y * bm.pitch + x];
    return true;
}

// Code points that cannot be rendered add nothing, just as DrawText skips them without moving the
// pen, so the measured and the drawn widths agree.
int FontFace::TextWidth(std::string_view text, int pixels) const {
    int width = 0;
    std::size_t pos = 0;
    char32_t cp = 0;
    Glyph glyph;
    while (platform::NextCodePoint(text, pos, cp))
        if (Render(cp, pixels, glyph)) width += glyph.advance;
    return width;
}

int FontFace::Ascender(int pixels) const {
    FT_Face face = m_impl->face;
    if (!face || pixels <= 0) return 0;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    return static_cast<int>(face->size->metrics.ascender >> 6);
}

// Centres the ink and ignores the bearings. The odd pixel goes to the right and bottom: a 41 pixel
// glyph in a box of 64 starts at 11, leaving 12 after it.
void CentreInBox(const FontFace::Glyph& glyph, int left, int top, int size, int& x, int& y) {
    x = left + (size - glyph.width) / 2;
    y = top + (size - glyph.height) / 2;
}

RgbaCanvas::RgbaCanvas(int width, int height, Color fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height * 4) {
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = fill.r;
        m_pixels[i + 1] = fill.g;
        m_pixels[i + 2] = fill.b;
        m_pixels[i + 3] = fill.a;
    }
}

RgbaCanvas::Color RgbaCanvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    const std::size_t i = (static_cast<std::size_t>(y) * m_width + x) * 4;
    return {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]};
}

void RgbaCanvas::Blend(int x, int y, Color color, double cover) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    // Coverage and the colour's own alpha multiply into one source alpha.
    const double sa = std::clamp(cover, 0.0, 1.0) * color.a / 255.0;
    // Besides saving work, this keeps `oa` above zero for the division in `mix`.
    if (sa <= 0) return;
    std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4];
    const double da = p[3] / 255.0;
    // The colours are stored unmultiplied, hence the division by the resulting alpha. White at
    // half coverage over a clear pixel gives 255 with alpha 128; over opaque black it gives 128
    // with alpha 255.
    const double oa = sa + da * (1 - sa);
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    p[0] = mix(color.r, p[0]);
    p[1] = mix(color.g, p[1]);
    p[2] = mix(color.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

void RgbaCanvas::FillRect(int x0, int y0, int x1, int y1, Color color) {
    // Clamping to the picture bounds the loops; a rectangle with its corners swapped draws
    // nothing.
    x0 = std::clamp(x0, 0, m_width);
    x1 = std::clamp(x1, 0, m_width);
    y0 = std::clamp(y0, 0, m_height);
    y1 = std::clamp(y1, 0, m_height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Blend(x, y, color, 1.0);
}

void RgbaCanvas::Line(double x0, double y0, double x1, double y1, double thickness, Color color) {
    const double half = thickness / 2;
    // The box to scan is the line's extent widened by half the thickness and one more pixel for
    // the smoothed edge.
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - half - 1));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1));
    const int top = static_cast<int>(std::floor(std::min(y0, y1) - half - 1));
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1));
    const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    for (int y = std::max(top, 0); y < std::min(bottom, m_height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, m_width); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double t = length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0) : 0.0;
            const double d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
            // The coverage may be negative or above 1 here; Blend clamps it.
            Blend(x, y, color, half + 0.5 - d);
        }
}

void RgbaCanvas::Arc(double cx, double cy, double radius, double a0, double a1, double thickness, Color color) {
    const double half = thickness / 2;
    const int left = static_cast<int>(std::floor(cx - radius - half - 1));
    const int right = static_cast<int>(std::ceil(cx + radius + half + 1));
    const int top = static_cast<int>(std::floor(cy - radius - half - 1));
    const int bottom = static_cast<int>(std::ceil(cy + radius + half + 1));
    const double turn = 2 * std::numbers::pi;
    auto inSweep = [&](double a) {
        // All angles are folded into 0..2 pi, since atan2 answers in -pi..pi and the caller may
        // pass any multiple of a turn.
        double from = std::fmod(a0, turn), to = std::fmod(a1, turn), at = std::fmod(a, turn);
        if (from < 0) from += turn;
        if (to < 0) to += turn;
        if (at < 0) at += turn;
        // When the folded start is larger than the end, the sweep crosses the +x axis: from 270 to
        // 90 degrees it takes angles from 270 up or up to 90.
        return from <= to ? at >= from && at <= to : at >= from || at <= to;
    };
    for (int y = std::max(top, 0); y < std::min(bottom, m_height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, m_width); ++x) {
            const double px = x + 0.5 - cx, py = y + 0.5 - cy;
            // Pixels are in or out of the sweep by their centre, so the arc's ends are cut along
            // the radius without smoothing.
            if (!inSweep(std::atan2(py, px))) continue;
            Blend(x, y, color, half + 0.5 - std::fabs(std::hypot(px, py) - radius));
        }
}

void RgbaCanvas::DrawGlyph(const FontFace::Glyph& glyph, int x, int baseline, Color color) {
    // `top` counts upwards from the baseline while rows count downwards, hence the subtraction.
    const int left = x + glyph.left, top = baseline - glyph.top;
    for (int y = 0; y < glyph.height; ++y)
        for (int gx = 0; gx < glyph.width; ++gx) {
            const std::uint8_t c = glyph.coverage[static_cast<std::size_t>(y) * glyph.width + gx];
            if (c) Blend(left + gx, top + y, color, c / 255.0);
        }
}

bool RgbaCanvas::DrawCentred(const FontFace& face, char32_t codePoint, int pixels, int left, int top, int size,
                             Color color) {
    FontFace::Glyph glyph;
    if (!face.Render(codePoint, pixels, glyph)) return false;
    int ox = 0, oy = 0;
    CentreInBox(glyph, left, top, size, ox, oy);
    for (int y = 0; y < glyph.height; ++y)
        for (int gx = 0; gx < glyph.width; ++gx) {
            const int X = ox + gx, Y = oy + y;
            // A glyph larger than the box is cut at its edges, so an icon cannot spill into the
            // neighbouring cell of a sheet.
            if (X < left || X >= left + size || Y < top || Y >= top + size) continue;
            const std::uint8_t c = glyph.coverage[static_cast<std::size_t>(y) * glyph.width + gx];
            if (c) Blend(X, Y, color, c / 255.0);
        }
    return true;
}

void RgbaCanvas::DrawText(const FontFace& face, std::string_view text, int pixels, int x, int baseline, Color color) {
    std::size_t pos = 0;
    char32_t cp = 0;
    FontFace::Glyph glyph;
    while (platform::NextCodePoint(text, pos, cp)) {
        if (!face.Render(cp, pixels, glyph)) continue;
        DrawGlyph(glyph, x, baseline, color);
        x += glyph.advance;
    }
}

} // namespace tav
