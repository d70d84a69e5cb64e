#pragma once
// HSLColor: a colour as hue, saturation and lightness, each 0..1 (the hue a fraction of
// the colour circle); the colour-light rows, panel and controller carry their colours in
// this form. The conversions work in single precision, so a colour converted back and
// forth gives the same bytes as the colour lights expect.
#include "engine/Color.h"
#include "engine/Color32.h"
#include "services/RGBColor.h"

class HSLColor {
public:
    HSLColor() = default;
    HSLColor(double h, double s, double l) : m_h(h), m_s(s), m_l(l) {}

    double H() const { return m_h; }
    void set_H(double v) { m_h = v; }
    double S() const { return m_s; }
    void set_S(double v) { m_s = v; }
    double L() const { return m_l; }
    void set_L(double v) { m_l = v; }

    // All three components equal.
    bool Equals(const HSLColor& other) const { return m_h == other.m_h && m_s == other.m_s && m_l == other.m_l; }

    // The HSL form of channels given in 0..255, or of a float colour (alpha ignored).
    static HSLColor RGBToHSL(float R, float G, float B);
    static HSLColor RGBToHSL(const engine::Color& color);
    // The byte form; each channel truncated toward zero (and kept within 0..255).
    static RGBColor HSLToRGB(const HSLColor& hsl);
    // HSLToRGB with alpha 255.
    static engine::Color32 HSLToColor32(const HSLColor& hsl);

private:
    double m_h = 0, m_s = 0, m_l = 0;
};
