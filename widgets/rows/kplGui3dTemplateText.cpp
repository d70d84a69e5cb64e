#include "widgets/rows/kplGui3dTemplateText.h"

#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dDisc.h"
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

float kplGui3dTemplateText::ValueRoom(engine::Vector2 drawnTile, float height) {
    const float rx = 0.5f * drawnTile.x * kplGui3dDisc::kRingInner;
    const float ry = 0.5f * drawnTile.y * kplGui3dDisc::kRingInner;
    if (rx <= 0 || ry <= 0) return 0;
    const float across = std::clamp(0.5f * height / ry, 0.0f, 1.0f);
    return std::max(0.0f, 2 * rx * std::sqrt(1 - across * across));
}

float kplGui3dTemplateText::ValueFontSize(kplIGui3dMeshText& text, float textScaleFactor, const engine::Vector3& tile) {
    if (textScaleFactor <= 0 || tile.y <= 0) return kSmallest;
    const float size = tile.y * std::min(textScaleFactor * kValueShare, kMost);
    const engine::Transform* t = text.transform();
    const float sx = t ? std::fabs(t->lossyScale().x) : 1.0f, sy = t ? std::fabs(t->lossyScale().y) : 1.0f;
    const engine::Vector2 drawnTile{tile.x * sx, tile.y * sy};
    // whether the text at font size `s` keeps inside the ring (the room widens as the text
    // gets lower, so the size is searched, measured at each step)
    const auto fits = [&](float s) {
        text.set_fontSize(s);
        text.Update();
        const engine::Vector3 drawn = text.MeasureText(text.text());
        return drawn.x <= ValueRoom(drawnTile, drawn.y);
    };
    const float readable = vnUtility::ReadableFontSize(sy);
    const float smallest = std::max(kSmallest, std::min(size, readable));
    float fitted = size;
    if (!fits(size)) {
        float low = smallest, high = size;
        for (int step = 0; step < 10; ++step) {
            const float mid = 0.5f * (low + high);
            (fits(mid) ? low : high) = mid;
        }
        fitted = low;
        // a text too wide for the ring even at the readable size keeps that size, but
        // never runs past its tile into the next one
        if (fitted <= smallest) fitted = kplGui3dPanelParts::FittedFontSize(text, smallest, drawnTile.x, kSmallest);
    }
    text.set_fontSize(size);
    return fitted;
}
