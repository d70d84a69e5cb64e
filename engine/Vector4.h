/*
 * Provides a 4D value type with the same set of basic operations as the smaller vectors, applied
 * to all four components. It converts implicitly from Vector2 and Vector3, filling the absent
 * components with 0, and back to them by dropping the extra ones. Because w takes part in lengths,
 * dot products, blending and equality, its value matters even where only x, y and z are of
 * interest.
 */
#pragma once
// A 4D vector of floats (homogeneous points, shader parameters).
#include <cmath>
#include <string>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEqualityTolerance = 1e-5f;
    // Lengths up to this one normalise to zero instead of being divided by.
    static constexpr float kNormalizeEpsilon = 1e-5f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    // With w = 0 a 4x4 matrix multiplication ignores translation, so the result acts as a
    // direction. A point needs the overload below with w = 1.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3). A perspective
    // divide has to be done beforehand.
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    // Unchecked: any index other than 0, 1 or 2 means w.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Scales w along with the rest: (0, 0, 3, 4) has length 5 and becomes (0, 0, 0.6, 0.8).
    Vector4 normalized() const {
        const float m = magnitude();
        if (m > kNormalizeEpsilon) return {x / m, y / m, z / m, w / m};
        return zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_, float z_, float w_) {
        x = x_;
        y = y_;
        z = z_;
        w = w_;
    }

    // Includes the w product, so it equals the 3D dot product only when at least one w is 0.
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static float Distance(const Vector4& a, const Vector4& b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        // Holds t within 0..1, so values beyond the ends return a or, up to rounding, b.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    // Blends w too and does not limit t, so t = 2 goes as far beyond b as b is from a.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Chosen per component, w included, so the result can mix values from both inputs.
    static Vector4 Min(const Vector4& a, const Vector4& b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z), std::fmin(a.w, b.w)};
    }
    static Vector4 Max(const Vector4& a, const Vector4& b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z), std::fmax(a.w, b.w)};
    }

    std::string ToString() const;
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
// Scales w as well, which for a homogeneous point leaves the position after the divide unchanged.
constexpr Vector4 operator*(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator/(const Vector4& a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
inline Vector4& operator+=(Vector4& a, const Vector4& b) { return a = a + b; }
inline Vector4& operator-=(Vector4& a, const Vector4& b) { return a = a - b; }
inline Vector4& operator*=(Vector4& a, float s) { return a = a * s; }
inline Vector4& operator/=(Vector4& a, float s) { return a = a / s; }
// A difference in w alone makes two vectors unequal, so a point and a direction with the same x, y
// and z do not match.
inline bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).sqrMagnitude() < Vector4::kEqualityTolerance * Vector4::kEqualityTolerance;
}
inline bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

} // namespace engine
