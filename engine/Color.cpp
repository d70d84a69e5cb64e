/*
 * Blends colours, converts between RGB and HSV, and turns float colours into 8-bit ones and back.
 * Each Lerp only limits the factor and hands over to its LerpUnclamped. Going from float to bytes,
 * every channel passes through ToByte, so range and rounding are decided in one place.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Color32.h"
#include "engine/Mathf.h"

namespace engine {

float Color::maxColorComponent() const { return std::max({r, g, b}); }

Color Color::LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Color Color::Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

// Splits the hue circle into six sectors: `i` picks the sector and `f` is the position inside it.
// With h = 0.5, s = 1, v = 1 the scaled hue is 3, so i = 3, f = 0, p = 0, q = 1 and the result is
// (0, 1, 1). Alpha is set to 1.
Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // The remainder sends a scaled hue of exactly 6 back to sector 0.
    const int i = static_cast<int>(std::floor(h)) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    // A grey has no hue; returning here also avoids dividing by zero below.
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    if (mx == c.r)
        h = (c.g - c.b) / d;
    else if (mx == c.g)
        h = 2.0f + (c.b - c.r) / d;
    else
        h = 4.0f + (c.r - c.g) / d;
    h /= 6.0f;
    // Red as the largest with more blue than green gives a negative hue: (1, 0, 0.5) yields
    // -0.083, which becomes 0.917.
    if (h < 0.0f) h += 1.0f;
}

std::string Color::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
    return buf;
}

std::uint8_t Color32::ToByte(float v) {
    if (!(v > 0.0f)) return 0; // also NaN
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::nearbyint(v * 255.0f));
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    auto mix = [t](std::uint8_t p, std::uint8_t q) {
        const float v = p + (q - p) * t;
        // A factor outside 0..1 can leave the byte range, so the value is clamped before the cast.
        // The cast truncates, unlike ToByte: halfway from 0 to 255 is 127, not 128.
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

std::string Color32::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "RGBA(%u, %u, %u, %u)", unsigned(r), unsigned(g), unsigned(b), unsigned(a));
    return buf;
}

} // namespace engine
