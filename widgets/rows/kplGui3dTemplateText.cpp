#include "widgets/rows/kplGui3dTemplateText.h"

#include "toolkit/core/kplIGui3dMeshText.h"

#include <algorithm>

namespace {

// The most of the tile's height any factor gives.
constexpr float kMost = 0.7f;
// The size of a text that must not show (a factor of 0 or less, a tile without height).
constexpr float kSmallest = 0.0001f;

} // namespace

float kplGui3dTemplateText::FontSize(kplIGui3dMeshText& text, float textScaleFactor, const engine::Vector3& tile,
                                     float share) {
    if (textScaleFactor <= 0 || tile.y <= 0) return kSmallest;
    const float size = tile.y * std::min(textScaleFactor * share, kMost);
    // measured at that size (the text's mesh takes a size at its update)
    text.set_fontSize(size);
    text.Update();
    const float width = text.MeasureText(text.text()).x;
    if (tile.x > 0 && width > tile.x) return std::max(size * tile.x / width, kSmallest);
    return size;
}
