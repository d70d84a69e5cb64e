#include "toolkit/core/HSBColor.h"

#include <algorithm>

engine::Color HSBColor::ToColor(const HSBColor& c) {
    float r = c.b, g = c.b, bl = c.b;
    if (c.s != 0) {
        const float max = c.b;
        const float dif = c.b * c.s;
        const float min = c.b - dif;
        const float h = c.h * 360.0f;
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
