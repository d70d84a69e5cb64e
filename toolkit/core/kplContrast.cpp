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

// The colour as 8-bit channels hold it: each channel rounded down (-1), to the nearest (0)
// or up (1).
engine::Color Quantised(const engine::Color& c, int way) {
    auto q = [way](float v) {
        const float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
        return (way < 0 ? std::floor(x) : way > 0 ? std::ceil(x) : std::round(x)) / 255.0f;
    };
    return {q(c.r), q(c.g), q(c.b), c.a};
}

// The poorest ratio of the colour however it is stored in 8-bit channels.
float PoorestStored(const engine::Color& c, const std::vector<engine::Color>& backgrounds) {
    return std::min({Poorest(Quantised(c, -1), backgrounds), Poorest(Quantised(c, 0), backgrounds),
                     Poorest(Quantised(c, 1), backgrounds)});
}

// A step towards `to` that reaches the ratio also once the colour is stored in 8 bits: the
// step found, lengthened by a 255th at a time while a stored form falls short.
engine::Color Reaching(const engine::Color& from, const engine::Color& to, float step,
                       const std::vector<engine::Color>& backgrounds, float ratio) {
    engine::Color c = Towards(from, to, step);
    for (int i = 0; i < 8 && step < 1 && PoorestStored(c, backgrounds) < ratio; ++i) {
        step = std::min(1.0f, step + 1.0f / 255.0f);
        c = Towards(from, to, step);
    }
    return c;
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
    if (down < 0 || (up >= 0 && up <= down)) return Reaching(wanted, white, up, backgrounds, ratio);
    return Reaching(wanted, black, down, backgrounds, ratio);
}

} // namespace kplContrast
