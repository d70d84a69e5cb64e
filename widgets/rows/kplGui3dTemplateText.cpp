#include "widgets/rows/kplGui3dTemplateText.h"

#include "engine/Transform.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>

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
    // measured at that size (the text's mesh takes a size at its update); the measure is
    // drawn on the screen, the tile in its own units: a template drawn smaller or larger
    // than its design scales both alike
    const engine::Transform* t = text.transform();
    const float room = tile.x * (t ? std::fabs(t->lossyScale().x) : 1.0f);
    const float fitted = kplGui3dPanelParts::FittedFontSize(text, size, room, kSmallest);
    text.set_fontSize(size);
    return fitted;
}
