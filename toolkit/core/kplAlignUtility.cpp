#include "toolkit/core/kplAlignUtility.h"

#include "engine/render/Camera.h"
#include "toolkit/core/kplSystem.h"

engine::Vector3 kplAlignUtility::ObjectBoundsToScreen(EMode eMode, const engine::Camera& oCam,
                                                      const engine::Vector3& globalPosition,
                                                      const engine::Bounds& globalBounds)
{
    const float W = static_cast<float>(kpl::Stage::kplSystem::width());
    const float H = static_cast<float>(kpl::Stage::kplSystem::height());
    engine::Vector3 p = oCam.WorldToScreenPoint(globalPosition);
    const engine::Vector3 mn = oCam.WorldToScreenPoint(globalBounds.min());
    const engine::Vector3 mx = oCam.WorldToScreenPoint(globalBounds.max());
    const float left = p.x - mn.x, right = p.x + (W - mx.x);
    const float centreX = p.x - mn.x + (W * 0.5f - (mx.x - mn.x) * 0.5f);
    const float top = p.y + (H - mx.y), bottom = p.y - mn.y;
    const float centreY = p.y - mn.y + (H * 0.5f - (mx.y - mn.y) * 0.5f);
    switch (eMode) {
    case EMode::Top: p.y = top; break;
    case EMode::Left: p.x = left; break;
    case EMode::Bottom: p.y = bottom; break;
    case EMode::Right: p.x = right; break;
    case EMode::Center: p.x = centreX; p.y = centreY; break;
    case EMode::TopLeft: p.x = left; p.y = top; break;
    case EMode::TopRight: p.x = right; p.y = top; break;
    case EMode::TopCenter: p.x = centreX; p.y = top; break;
    case EMode::BottomLeft: p.x = left; p.y = bottom; break;
    case EMode::BottomRight: p.x = right; p.y = bottom; break;
    case EMode::BottomCenter: p.x = centreX; p.y = bottom; break;
    }
    return oCam.ScreenToWorldPoint(p);
}

std::string ToString(kplAlignUtility::EMode mode)
{
    static const char* names[] = {"Top", "Left", "Bottom", "Right", "Center", "TopLeft", "TopRight", "TopCenter",
                                  "BottomLeft", "BottomRight", "BottomCenter"};
    const int i = static_cast<int>(mode);
    return i >= 0 && i <= 10 ? names[i] : std::to_string(i);
}
