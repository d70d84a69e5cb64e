/*
 * Converts colours between RGBA and hue, saturation and brightness, going through degrees in both
 * directions: FromColor divides the angle by 360 and ToColor multiplies it back. Neither function
 * keeps any state.
 */
#include "toolkit/core/HSBColor.h"

#include <algorithm>

HSBColor HSBColor::FromColor(const engine::Color& c) {
    HSBColor out(0, 0, 0, c.a);
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float dif = max - min;
    out.b = max;
    out.s = max > 0 ? dif / max : 0;
    if (dif <= 0) return out; // grey: no hue
    float degrees = 0;
    // Green is tested first, so yellow (1, 1, 0) takes this branch: 120 + 60 * (0 - 1) / 1 = 60
    // degrees.
    if (max == c.g)
        degrees = 120 + 60 * (c.b - c.r) / dif;
    else if (max == c.b)
        degrees = 240 + 60 * (c.r - c.g) / dif;
    else {
        // Red with more blue than green falls below zero: (1, 0, 0.5) gives -30, which wraps to
        // 330.
        degrees = 60 * (c.g - c.b) / dif;
        if (degrees < 0) degrees += 360;
    }
    out.h = degrees / 360;
    return out;
}

engine::Color HSBColor::ToColor(const HSBColor& c) {
    float r = c.b, g = c.b, bl = c.b;
    if (c.s != 0) {
        const float max = c.b;
        const float dif = c.b * c.s;
        const float min = c.b - dif;
        const float h = c.h * 360.0f;
        // In each sector one channel is max, one is min and the third slides between them. Hue
        // 0.25 at full saturation and brightness is 90 degrees: red 0.5, green 1, blue 0.
        if (h < 60) {
            r = max;
            g = h * dif / 60 + min;
            bl = min;
        } else if (h < 120) {
            r = -(h - 120) * dif / 60 + min;
            g = max;
            bl = min;
        } else if (h < 180) {
            r = min;
            g = max;
            bl = (h - 120) * dif / 60 + min;
        } else if (h < 240) {
            r = min;
            g = -(h - 240) * dif / 60 + min;
            bl = max;
        } else if (h < 300) {
            r = (h - 240) * dif / 60 + min;
            g = min;
            bl = max;
        } else if (h <= 360) {
            r = max;
            g = min;
            bl = -(h - 360) * dif / 60 + min;
        } else {
            r = g = bl = 0;
        }
    }
    return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(bl, 0.0f, 1.0f), c.a};
}
