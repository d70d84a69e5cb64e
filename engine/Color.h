/*
 * Holds a colour as four plain floats, with named constants, component arithmetic, blending and
 * HSV conversion. Nothing here clamps the stored values, so sums and products may leave 0..1 and
 * stay that way until a conversion limits them. Comparison goes through the four-component vector
 * form and is therefore tolerant rather than exact.
 */
#pragma once
// An RGBA colour with float components (normally 0..1).
#include <string>

#include "engine/Vector4.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default colour equals black() and not clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Explicit in both directions, so a vector is not taken for a colour by accident; x, y, z, w
    // map to r, g, b, a.
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not (1, 1, 0): a colour built from those values does not compare equal to this one.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }

    // Any index other than 0, 1 or 2, negative ones included, reaches alpha; there is no range
    // check.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // Perceived brightness.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha takes no part, so an opaque black gives 0.
    float maxColorComponent() const;

    static Color Lerp(const Color& x, const Color& y, float t);
    static Color LerpUnclamped(const Color& x, const Color& y, float t);
    // Hue, saturation and value in 0..1.
    static Color HSVToRGB(float h, float s, float v);
    // Alpha is not reported, and HSVToRGB returns 1 for it, so a caller that changes a colour
    // through HSV must carry alpha over itself.
    static void RGBToHSV(const Color& c, float& h, float& s, float& v);

    std::string ToString() const;
};

// The operators treat alpha like the other channels: white() + white() has alpha 2, and white() *
// 0.5f is half transparent as well as darker.
constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, const Color& x) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
// Equal when the difference (as a 4D vector) is shorter than 1e-5.
inline bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }
inline bool operator!=(const Color& x, const Color& y) { return !(x == y); }

} // namespace engine
