/*
 * Places objects against the screen by projecting world points to screen space, replacing x, y or
 * both there, and projecting back. Depth survives because the projected z goes into the back
 * projection untouched. The bounds functions shift the object's position by the gap between its
 * projected box and the target, while the position function puts the position itself on the
 * target. The fit function builds on the centred case, and item-to-item placement works in world
 * space without a camera. Nothing is kept between calls, and callers must apply the returned
 * positions themselves.
 */
#include "toolkit/core/kplAlignUtility.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplSystem.h"

engine::Vector3 kplAlignUtility::ObjectBoundsToScreen(EMode eMode, const engine::Camera& oCam,
                                                      const engine::Vector3& globalPosition,
                                                      const engine::Bounds& globalBounds) {
    // Screen y grows upwards here: 0 is the bottom edge and H the top.
    const float W = static_cast<float>(kpl::Stage::kplSystem::width());
    const float H = static_cast<float>(kpl::Stage::kplSystem::height());
    engine::Vector3 p = oCam.WorldToScreenPoint(globalPosition);
    // Just these two opposite corners are projected, so the sums below rely on min landing at the
    // lower left of the screen and max at the upper right.
    const engine::Vector3 mn = oCam.WorldToScreenPoint(globalBounds.min());
    const engine::Vector3 mx = oCam.WorldToScreenPoint(globalBounds.max());
    // Each candidate moves p by the distance the box must travel, keeping p's offset within the
    // box. With W 800, p.x 300 and a box from 250 to 450, left is 50 (box 0 to 200) and right is
    // 650 (box 600 to 800).
    const float left = p.x - mn.x, right = p.x + (W - mx.x);
    // With the same numbers this gives 50 + (400 - 100) = 350, so the box spans 300 to 500 around
    // the middle, 400.
    const float centreX = p.x - mn.x + (W * 0.5f - (mx.x - mn.x) * 0.5f);
    const float top = p.y + (H - mx.y), bottom = p.y - mn.y;
    const float centreY = p.y - mn.y + (H * 0.5f - (mx.y - mn.y) * 0.5f);
    // Single-edge modes change one coordinate and leave the other as projected; a value outside
    // the enum changes neither.
    switch (eMode) {
    case EMode::Top: p.y = top; break;
    case EMode::Left: p.x = left; break;
    case EMode::Bottom: p.y = bottom; break;
    case EMode::Right: p.x = right; break;
    case EMode::Center:
        p.x = centreX;
        p.y = centreY;
        break;
    case EMode::TopLeft:
        p.x = left;
        p.y = top;
        break;
    case EMode::TopRight:
        p.x = right;
        p.y = top;
        break;
    case EMode::TopCenter:
        p.x = centreX;
        p.y = top;
        break;
    case EMode::BottomLeft:
        p.x = left;
        p.y = bottom;
        break;
    case EMode::BottomRight:
        p.x = right;
        p.y = bottom;
        break;
    case EMode::BottomCenter:
        p.x = centreX;
        p.y = bottom;
        break;
    }
    return oCam.ScreenToWorldPoint(p);
}

engine::Vector3 kplAlignUtility::ObjectBoundsToScreen(EMode eMode, const kplIGui3dOrthogonalCameraProController& oCam,
                                                      const engine::Vector3& globalPosition,
                                                      const engine::Bounds& globalBounds) {
    const engine::Camera* camera = oCam.camera();
    if (!camera) return globalPosition;
    return ObjectBoundsToScreen(eMode, *camera, globalPosition, globalBounds);
}

// Ignores the object's size: the position itself lands on the edge, so an object whose position is
// its centre hangs half outside the screen.
engine::Vector3 kplAlignUtility::ObjectPositionToScreen(EMode eMode, const engine::Camera& oCam,
                                                        const engine::Vector3& globalPosition) {
    const float W = static_cast<float>(kpl::Stage::kplSystem::width());
    const float H = static_cast<float>(kpl::Stage::kplSystem::height());
    engine::Vector3 p = oCam.WorldToScreenPoint(globalPosition);
    switch (eMode) {
    case EMode::Top: p.y = H; break;
    case EMode::Left: p.x = 0; break;
    case EMode::Bottom: p.y = 0; break;
    case EMode::Right: p.x = W; break;
    case EMode::Center:
        p.x = W * 0.5f;
        p.y = H * 0.5f;
        break;
    case EMode::TopLeft:
        p.x = 0;
        p.y = H;
        break;
    case EMode::TopRight:
        p.x = W;
        p.y = H;
        break;
    case EMode::TopCenter:
        p.x = W * 0.5f;
        p.y = H;
        break;
    case EMode::BottomLeft:
        p.x = 0;
        p.y = 0;
        break;
    case EMode::BottomRight:
        p.x = W;
        p.y = 0;
        break;
    case EMode::BottomCenter:
        p.x = W * 0.5f;
        p.y = 0;
        break;
    }
    return oCam.ScreenToWorldPoint(p);
}

void kplAlignUtility::FitObjectBoundsToScreen(const engine::Camera& oCam, const engine::Vector3& globalPosition,
                                              const engine::Bounds& globalBounds, engine::Vector3& outGlobalPosition,
                                              engine::Vector3& outAddScale) {
    outGlobalPosition = globalPosition;
    outAddScale = engine::Vector3::zero();
    const engine::Vector3 mn = oCam.WorldToScreenPoint(globalBounds.min());
    const engine::Vector3 mx = oCam.WorldToScreenPoint(globalBounds.max());
    engine::Log::Info("Screen Min  " + mn.ToString());
    engine::Log::Info("Screen Max  " + mx.ToString());
    engine::Log::Info("Screen Size " + (mx - mn).ToString());
    outGlobalPosition = ObjectBoundsToScreen(EMode::Center, oCam, globalPosition, globalBounds);
    // An amount to add in world units, not a factor: a view 16 wide and bounds 4 wide give 12, and
    // bounds wider than the view give a negative value.
    outAddScale = (oCam.ViewportToWorldPoint({1, 1, 0}) - oCam.ViewportToWorldPoint({0, 0, 0})) - globalBounds.size();
}

engine::Vector3 kplAlignUtility::ObjectToObject(const kplIGui3dItem& a, EMode eMode, const kplIGui3dItem& b) {
    // An item without a transform counts as standing at the world origin.
    const engine::Vector3 pa = a.transform() ? a.transform()->position() : engine::Vector3::zero();
    const engine::Vector3 pb = b.transform() ? b.transform()->position() : engine::Vector3::zero();
    if (eMode == EMode::Center) {
        const engine::Vector3 sa = a.bounds().size(), sb = b.bounds().size();
        // x adds and y subtracts because the boxes extend right and down from their positions.
        // With b at (10, 10) sized 8 by 8 and a sized 2 by 2, a goes to (13, 7), and both centres
        // are at (14, 6).
        return {pb.x + (sb.x * 0.5f - sa.x * 0.5f), pb.y - (sb.y * 0.5f - sa.y * 0.5f), pa.z};
    }
    // Applying this result to a and calling again adds b's position a second time.
    return {pa.x + pb.x, pa.y + pb.y, pa.z};
}

std::string ToString(kplAlignUtility::EMode mode) {
    // The order must follow the enum's values, since the value is the index; a new mode also needs
    // the upper limit below raised.
    static const char* names[] = {"Top",      "Left",      "Bottom",     "Right",       "Center",      "TopLeft",
                                  "TopRight", "TopCenter", "BottomLeft", "BottomRight", "BottomCenter"};
    const int i = static_cast<int>(mode);
    return i >= 0 && i <= 10 ? names[i] : std::to_string(i);
}
