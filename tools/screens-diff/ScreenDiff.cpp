/*
 * Measures how far two pictures of a screen differ and paints the result as a strip of three RGB
 * panels. Both jobs walk one area, as wide and as high as the larger picture in each direction,
 * and ask Delta about each pixel, so the count and the red marks follow one rule. SideBySide calls
 * Compare first, because the frame around the change needs the finished rectangle. A null picture
 * passes through all of this as one that covers nothing.
 */
#include "tools/screens-diff/ScreenDiff.h"

#include <algorithm>
#include <cstdlib>

namespace tav {

namespace {

constexpr int kSeparator = 8;

// Tests the upper bounds only, so x and y must not be negative. Null gives false, which is what
// lets callers use the picture after a true answer.
bool Covers(const RgbaImage* image, int x, int y) { return image && x < image->width && y < image->height; }

// Width and height may come from different pictures: 4x2 and 2x5 share a 4x5 area.
int AreaWidth(const RgbaImage* a, const RgbaImage* b) { return std::max(a ? a->width : 0, b ? b->width : 0); }

int AreaHeight(const RgbaImage* a, const RgbaImage* b) { return std::max(a ? a->height : 0, b ? b->height : 0); }

// The largest channel difference of the pixel at (x, y), 255 when only one picture covers it,
// -1 when neither does.
int Delta(const RgbaImage* before, const RgbaImage* after, int x, int y) {
    const bool inBefore = Covers(before, x, y), inAfter = Covers(after, x, y);
    if (!inBefore && !inAfter) return -1;
    if (inBefore != inAfter) return 255;
    // Past the two returns both pictures cover the pixel, so neither pointer is null here.
    const std::uint8_t* p = before->At(x, y);
    const std::uint8_t* q = after->At(x, y);
    int delta = 0;
    for (int c = 0; c < 4; ++c) delta = std::max(delta, std::abs(int(p[c]) - int(q[c])));
    return delta;
}

// A pixel on black, its alpha applied.
void Opaque(const std::uint8_t* rgba, std::uint8_t* rgb) {
    // The product is computed as int and cannot overflow a byte before the division: 200 at alpha
    // 128 gives 25600 / 255 = 100.
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<std::uint8_t>(rgba[c] * rgba[3] / 255);
}

} // namespace

RgbaImage RgbaImage::From(const engine::ImageCodec::Image& image) {
    RgbaImage out;
    out.width = image.width;
    out.height = image.height;
    // Widened before multiplying, so that the product is not formed in int.
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    out.pixels.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        // The source advances by its own channel count, the copy by four. At least three channels
        // are needed.
        const std::uint8_t* p = image.pixels.data() + i * image.channels;
        std::uint8_t* q = out.pixels.data() + i * 4;
        q[0] = p[0];
        q[1] = p[1];
        q[2] = p[2];
        // A picture without alpha becomes opaque. Its p[3] would be the next pixel's red, or past
        // the end at the last pixel.
        q[3] = image.channels == 4 ? p[3] : 255;
    }
    return out;
}

ScreenChange ScreenDiff::Compare(const RgbaImage* before, const RgbaImage* after, int tolerance) {
    ScreenChange change;
    const int w = AreaWidth(before, after), h = AreaHeight(before, after);
    change.sizeChanged = !before || !after || before->width != after->width || before->height != after->height;
    // Starts inside out, so the first changed pixel sets all four edges. With no change these
    // values are not copied, and the result keeps its zeros.
    int left = w, top = h, right = 0, bottom = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int delta = Delta(before, after, x, y);
            if (delta < 0) continue; // two pictures of different shapes leave a corner that neither covers
            ++change.totalPixels;
            if (delta <= tolerance) continue;
            ++change.changedPixels;
            change.maxChannelDelta = std::max(change.maxChannelDelta, delta);
            left = std::min(left, x);
            top = std::min(top, y);
            // One past the pixel, as the edge is exclusive: a lone change at x = 5 gives left 5
            // and right 6.
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (change.changedPixels) {
        change.left = left;
        change.top = top;
        change.right = right;
        change.bottom = bottom;
    }
    return change;
}

std::vector<std::uint8_t> ScreenDiff::SideBySide(const RgbaImage* before, const RgbaImage* after, int tolerance,
                                                 int& width, int& height) {
    const int w = AreaWidth(before, after), h = AreaHeight(before, after);
    // Three panels and two gaps: a 12 pixel wide area gives 3 * 12 + 16 = 52.
    width = w * 3 + kSeparator * 2;
    height = h;
    // The white fill is what shows as separators, since nothing paints them later.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 3, 255);
    const auto pixel = [&](int panel, int x, int y) {
        return out.data() + (static_cast<std::size_t>(y) * width + panel * (w + kSeparator) + x) * 3;
    };
    const ScreenChange change = Compare(before, after, tolerance);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // where a picture does not reach, its panel is a dark grey
            for (int panel = 0; panel < 2; ++panel) {
                const RgbaImage* image = panel == 0 ? before : after;
                std::uint8_t* q = pixel(panel, x, y);
                if (Covers(image, x, y))
                    Opaque(image->At(x, y), q);
                else
                    q[0] = q[1] = q[2] = 48;
            }
            std::uint8_t* m = pixel(2, x, y);
            // The -1 of a corner that neither picture covers is not above a tolerance of 0 or
            // more, so it takes the grey branch and ends as 40 + 48 / 4 = 52.
            if (Delta(before, after, x, y) > tolerance) {
                m[0] = 255;
                m[1] = m[2] = 0;
                continue;
            }
            // unchanged: the picture as a faint grey, so that the red stands out
            std::uint8_t rgb[3] = {48, 48, 48};
            if (Covers(after, x, y)) Opaque(after->At(x, y), rgb);
            // Green weighs most, and the weights add up to ten. Dividing by four and adding 40
            // keeps the panel between 40 and 103: (10, 60, 200) gives grey 59 and a final 54.
            const int grey = (rgb[0] * 3 + rgb[1] * 6 + rgb[2]) / 10;
            m[0] = m[1] = m[2] = static_cast<std::uint8_t>(40 + grey / 4);
        }
    }
    // a frame two pixels outside the changed area, so that a few changed pixels are found
    if (change.changedPixels) {
        // The left edge is inclusive and the right one exclusive, hence 3 against 2: a change at x
        // = 6 has left 6 and right 7, so the frame runs from 3 to 9. Clamping keeps it inside the
        // panel.
        const int x0 = std::max(0, change.left - 3), y0 = std::max(0, change.top - 3);
        const int x1 = std::min(w - 1, change.right + 2), y1 = std::min(h - 1, change.bottom + 2);
        const auto mark = [&](int x, int y) {
            std::uint8_t* m = pixel(2, x, y);
            m[0] = 255;
            m[1] = 220;
            m[2] = 0;
        };
        for (int x = x0; x <= x1; ++x) {
            mark(x, y0);
            mark(x, y1);
        }
        for (int y = y0; y <= y1; ++y) {
            mark(x0, y);
            mark(x1, y);
        }
    }
    return out;
}

} // namespace tav
