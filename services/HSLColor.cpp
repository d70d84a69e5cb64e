#include "services/HSLColor.h"

#include <algorithm>

namespace {

constexpr float kThird = 1.0f / 3.0f;
constexpr float kTwoThirds = 2.0f / 3.0f;

// One channel of the HSL to RGB conversion, 0..1.
float Hue(float m1, float m2, float h) {
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
    if (6 * h < 1) return m1 + (m2 - m1) * 6 * h;
    if (2 * h < 1) return m2;
    if (3 * h < 2) return m1 + (m2 - m1) * (kTwoThirds - h) * 6;
    return m1;
}

// Truncated toward zero; values outside a byte (and not-a-number) are kept within it.
std::uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<std::uint8_t>(v);
}

} // namespace

HSLColor HSLColor::RGBToHSL(float R, float G, float B) { return RGBToHSL(engine::Color(R / 255, G / 255, B / 255, 1)); }

HSLColor HSLColor::RGBToHSL(const engine::Color& c) {
    const float min = std::min({c.r, c.g, c.b});
    const float max = std::max({c.r, c.g, c.b});
    const float delta = max - min;
    const float l = (max + min) / 2;
    if (delta == 0) return {0, 0, l};
    const float s = l < 0.5f ? delta / (max + min) : delta / (2 - max - min);
    const float dR = ((max - c.r) / 6 + delta / 2) / delta;
    const float dG = ((max - c.g) / 6 + delta / 2) / delta;
    const float dB = ((max - c.b) / 6 + delta / 2) / delta;
    float h = 0;
    if (c.r == max)
        h = dB - dG;
    else if (c.g == max)
        h = kThird + dR - dB;
    else
        h = kTwoThirds + dG - dR;
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
    return {h, s, l};
}

RGBColor HSLColor::HSLToRGB(const HSLColor& hsl) {
    const float h = static_cast<float>(hsl.m_h);
    const float s = static_cast<float>(hsl.m_s);
    const float l = static_cast<float>(hsl.m_l);
    if (s == 0) {
        const std::uint8_t v = ToByte(l * 255);
        return {v, v, v};
    }
    const float m2 = l < 0.5f ? l * (1 + s) : (l + s) - s * l;
    const float m1 = 2 * l - m2;
    return {ToByte(255 * Hue(m1, m2, h + kThird)), ToByte(255 * Hue(m1, m2, h)), ToByte(255 * Hue(m1, m2, h - kThird))};
}

engine::Color32 HSLColor::HSLToColor32(const HSLColor& hsl) {
    const RGBColor rgb = HSLToRGB(hsl);
    return {rgb.R(), rgb.G(), rgb.B(), 255};
}
