#include "toolkit/core/kplContrast.h"

#include <algorithm>
#include <cmath>

namespace kplContrast {

namespace {

float Linear(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

engine::Color Towards(const engine::Color& from, const engine::Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, from.a};
}

float Poorest(const engine::Color& c, const std::vector<engine::Color>& backgrounds) {
    float poorest = 21;
    for (const engine::Color& b : backgrounds) poorest = std::min(poorest, Ratio(c, b));
    return poorest;
}

// The smallest step (0..1) from `from` towards `to` that reaches `ratio` on every
// background, found by halving; a negative number when even `to` does not reach it. The
// step found always reaches the ratio (halving keeps the upper end a step that does); it
// is the smallest one when no background lies between `from` and `to`.
float Step(const engine::Color& from, const engine::Color& to, const std::vector<engine::Color>& backgrounds,
           float ratio) {
    if (Poorest(to, backgrounds) < ratio) return -1;
    float low = 0, high = 1;
    for (int i = 0; i < 24; ++i) {
        const float mid = (low + high) / 2;
        (Poorest(Towards(from, to, mid), backgrounds) >= ratio ? high : low) = mid;
    }
    return high;
}

} // namespace

float RelativeLuminance(const engine::Color& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float Ratio(const engine::Color& a, const engine::Color& b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color ReadableOn(const engine::Color& wanted, const engine::Color& background, float ratio) {
    return ReadableOnAll(wanted, {background}, ratio);
}

engine::Color ReadableOnAll(const engine::Color& wanted, const std::vector<engine::Color>& backgrounds, float ratio) {
    if (Poorest(wanted, backgrounds) >= ratio) return wanted;
    const engine::Color white(1, 1, 1, wanted.a), black(0, 0, 0, wanted.a);
    const float up = Step(wanted, white, backgrounds, ratio), down = Step(wanted, black, backgrounds, ratio);
    if (up < 0 && down < 0) return Poorest(white, backgrounds) >= Poorest(black, backgrounds) ? white : black;
    if (down < 0 || (up >= 0 && up <= down)) return Towards(wanted, white, up);
    return Towards(wanted, black, down);
}

} // namespace kplContrast
