#pragma once
// The contrast ratio of a colour drawn over a field's colour, as the accessibility
// guidelines measure it: 1 for equal colours up to 21 for black on white; 4.5 is the
// floor for text that must read. `ink` is blended over `field` by its alpha first. Any
// colour type with float members r, g, b and a in 0..1 will do.
#include <algorithm>
#include <cmath>

namespace tavtest {

template <class Color>
float ContrastRatio(const Color& ink, const Color& field) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    auto luminance = [&](float r, float g, float b) {
        return 0.2126f * channel(r) + 0.7152f * channel(g) + 0.0722f * channel(b);
    };
    const float a = std::clamp(ink.a, 0.0f, 1.0f);
    const float shown =
        luminance(ink.r * a + field.r * (1 - a), ink.g * a + field.g * (1 - a), ink.b * a + field.b * (1 - a));
    const float under = luminance(field.r, field.g, field.b);
    return (std::max(shown, under) + 0.05f) / (std::min(shown, under) + 0.05f);
}

} // namespace tavtest
