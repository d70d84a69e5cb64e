#pragma once
// A colour as hue, saturation, brightness and alpha, each 0..1; the hue is a fraction
// of the colour circle (0 and 1 are both red, 1/3 green, 2/3 blue). The colour pickers
// and the hue-light rows carry their colours in this form.
#include "engine/Color.h"

struct HSBColor {
    float h = 0, s = 0, b = 0, a = 0;

    HSBColor() = default;
    HSBColor(float h_, float s_, float b_, float a_ = 1) : h(h_), s(s_), b(b_), a(a_) {}
    explicit HSBColor(const engine::Color& color) : HSBColor(FromColor(color)) {}

    // Brightness is the largest channel, saturation (largest - smallest) / largest (0
    // for black), the hue 0 for greys and otherwise measured from the largest channel,
    // green before blue before red when two are equal; alpha passes unchanged.
    static HSBColor FromColor(const engine::Color& color);

    // RGBA by the hue sectors: saturation 0 gives grey, a hue above one full turn
    // gives black; the channels are clamped to 0..1, alpha passes unchanged.
    engine::Color ToColor() const { return ToColor(*this); }
    static engine::Color ToColor(const HSBColor& hsb);
};
