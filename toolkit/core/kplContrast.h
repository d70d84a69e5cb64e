#pragma once
// Legibility of a colour on another: the relative luminance and contrast ratio of the
// sRGB colours (alpha is not looked at: both colours are taken as drawn opaque), and the
// colour nearest to a wanted one that reaches a ratio on a background. Below 3 a text or
// a mark is not read against what is behind it: the colours the skin and the widgets give
// are moved only where they fall below that, and only as far as it takes.
#include "engine/Color.h"

#include <vector>

namespace kplContrast {

inline constexpr float kText = 3.0f;
inline constexpr float kShape = 3.0f;

// 0 for black up to 1 for white.
float RelativeLuminance(const engine::Color& c);
// 1 (equal luminance) up to 21 (black on white), whichever of the two is lighter.
float Ratio(const engine::Color& a, const engine::Color& b);
// `wanted` when it reaches `ratio` on `background`; else `wanted` moved by the smallest
// step towards white or towards black that reaches it (its alpha kept), or, when neither
// does, the end (white or black) that comes nearest.
engine::Color ReadableOn(const engine::Color& wanted, const engine::Color& background, float ratio = kText);
// The same for a colour drawn on several backgrounds: `wanted` moved by the smallest step
// towards white or black that reaches `ratio` on every one of them, or, when neither
// does, the end whose poorest ratio is the better. No backgrounds: `wanted`.
engine::Color ReadableOnAll(const engine::Color& wanted, const std::vector<engine::Color>& backgrounds,
                            float ratio = kText);

} // namespace kplContrast
