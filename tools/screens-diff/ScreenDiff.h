#pragma once
// tav::ScreenDiff: compares two pictures of one screen pixel by pixel and draws them side by
// side for review: the old picture, the new one, and the new one greyed with every changed
// pixel in red and the changed area framed.
#include "engine/render/ImageCodec.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tav {

// A picture as 8-bit RGBA rows from the top down.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static RgbaImage From(const engine::ImageCodec::Image& image);
    const std::uint8_t* At(int x, int y) const { return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

struct ScreenChange {
    std::size_t changedPixels = 0;
    std::size_t totalPixels = 0; // of the area both pictures cover together
    int maxChannelDelta = 0;     // the largest difference of one channel (255 where a pixel is in one picture only)
    bool sizeChanged = false;
    // The smallest rectangle holding every changed pixel (empty when nothing changed).
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive

    double Percent() const { return totalPixels ? 100.0 * static_cast<double>(changedPixels) / totalPixels : 0.0; }
};

class ScreenDiff {
public:
    // A pixel has changed when one of its channels (alpha included) differs by more than
    // `tolerance`. Pictures of different sizes are laid over each other at the top left; a
    // pixel that only one of them covers has changed. A missing picture (a reference added
    // or removed) covers nothing.
    static ScreenChange Compare(const RgbaImage* before, const RgbaImage* after, int tolerance = 0);
    // Old, new and marked panels in a row on white separators, as opaque RGB rows from the
    // top down (width and height returned through the arguments).
    static std::vector<std::uint8_t> SideBySide(const RgbaImage* before, const RgbaImage* after, int tolerance,
                                                int& width, int& height);
};

} // namespace tav
