#pragma once
// tav::FontFace: one face of a font file, drawn glyph by glyph into pictures in memory.
// The icon sheets of the skin and of the sample projects take their pictures from the
// packaged icon font (kIconFontFile) through it, and the floor plans of the sample
// projects their room names from a text font (kTextFontFile).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// The icon font of the fonts-font-awesome package and the text font of fonts-noto-core.
inline constexpr const char* kIconFontFile = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
inline constexpr const char* kTextFontFile = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
inline constexpr const char* kBoldTextFontFile = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";

// Glyphs the icon font lacks, drawn by Render in the same weight as the font's own (code
// points of the supplementary private use area, so that they meet no glyph of a font):
// a loudspeaker struck out by a cross (the muted sound), an optical disc (a full round
// face with its centre hole and a sheen), and the caption "OK" in the bold text font.
inline constexpr char32_t kMutedSpeakerGlyph = 0xF0001;
inline constexpr char32_t kDiscGlyph = 0xF0002;
inline constexpr char32_t kOkCaptionGlyph = 0xF0003;

class FontFace {
public:
    // One drawn glyph: its coverage (0..255, rows from the top) and where it sits from
    // the pen: `left` pixels to the right, `top` pixels above the baseline.
    struct Glyph {
        int width = 0, height = 0;
        int left = 0, top = 0;
        int advance = 0; // pixels the pen moves on
        std::vector<std::uint8_t> coverage;
    };

    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Opens the first face of a font file; false (with the reason in `error`) when it
    // cannot be read.
    bool Open(const std::string& file, std::string* error = nullptr);
    bool isOpen() const;

    // The glyph of `codePoint` at `pixels` pixels per em (one of the drawn glyphs above
    // for their code points); false when the font has none.
    bool Render(char32_t codePoint, int pixels, Glyph& out) const;
    // The pen's advance over a UTF-8 text at `pixels` pixels per em (no kerning).
    int TextWidth(std::string_view text, int pixels) const;
    // The ascender of the face at `pixels` pixels per em.
    int Ascender(int pixels) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// A picture of 8-bit RGBA pixels, rows from the top, that glyphs and shapes are drawn
// over (source over destination).
class RgbaCanvas {
public:
    struct Color {
        std::uint8_t r = 0, g = 0, b = 0, a = 255;
    };

    RgbaCanvas(int width, int height, Color fill = {0, 0, 0, 0});
    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    Color At(int x, int y) const;

    // Draws `color` at (x, y) with the coverage `cover` (0..1); outside the picture
    // nothing is drawn.
    void Blend(int x, int y, Color color, double cover);
    // Fills the rectangle [x0, x1) x [y0, y1).
    void FillRect(int x0, int y0, int x1, int y1, Color color);
    // A line of `thickness` pixels from (x0, y0) to (x1, y1), its edges smoothed.
    void Line(double x0, double y0, double x1, double y1, double thickness, Color color);
    // The part of a circle's outline of `thickness` pixels round (cx, cy) from angle a0 to
    // a1 (radians, clockwise on the picture from the +x axis).
    void Arc(double cx, double cy, double radius, double a0, double a1, double thickness, Color color);
    // A glyph with its pen at (x, baseline).
    void DrawGlyph(const FontFace::Glyph& glyph, int x, int baseline, Color color);
    // The glyph of `codePoint` drawn as large as `pixels` per em, centred in the box
    // (left, top, size x size); false when the font has no such glyph.
    bool DrawCentred(const FontFace& face, char32_t codePoint, int pixels, int left, int top, int size, Color color);
    // A UTF-8 text with its pen starting at (x, baseline).
    void DrawText(const FontFace& face, std::string_view text, int pixels, int x, int baseline, Color color);

private:
    int m_width, m_height;
    std::vector<std::uint8_t> m_pixels;
};

// Where a glyph drawn at `pixels` sits when it is centred in a box of `size` pixels at
// (left, top): the top-left corner of its coverage. The skin's sheets and the projects'
// sheets centre their icons this way.
void CentreInBox(const FontFace::Glyph& glyph, int left, int top, int size, int& x, int& y);

} // namespace tav
