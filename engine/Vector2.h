/*
 * Provides a small value type for 2D maths, with component-wise operators and static helpers, most
 * of them inline. It converts implicitly to and from Vector3, dropping z one way and filling in 0
 * the other. Lengths go through sqrMagnitude, and both normalising and == work with small
 * tolerances rather than exact zero or exact equality.
 */
#pragma once
// A 2D vector of floats (screen points, texture coordinates, sizes).
#include <cmath>
#include <string>

#include "engine/Vector3.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr float kEqualityTolerance = 1e-5f;
    // Vectors no longer than this normalise to zero, which avoids dividing by a tiny length.
    static constexpr float kNormalizeEpsilon = 1e-5f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z.
    constexpr Vector2(const Vector3& v) : x(v.x), y(v.y) {}
    // A round trip from Vector3 through Vector2 loses z: (1, 2, 3) comes back as (1, 2, 0).
    constexpr operator Vector3() const { return {x, y, 0.0f}; }

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }

    // There is no range check: every index other than 0 means y.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector2 normalized() const {
        const float m = magnitude();
        if (m > kNormalizeEpsilon) return {x / m, y / m};
        return zero();
    }
    void Normalize() { *this = normalized(); }
    void Set(float x_, float y_) {
        x = x_;
        y = y_;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        // Limits t to 0..1 so the result stays between a and b; LerpUnclamped skips this and
        // extrapolates.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    // With fmin, a NaN loses to a number.
    static Vector2 Min(const Vector2& a, const Vector2& b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 Max(const Vector2& a, const Vector2& b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance);
    // Unsigned angle in degrees.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees from `from` to `to`, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);

    std::string ToString() const;
};

// Adding a Vector2 to a Vector3 does not compile, because either side could convert to the other;
// convert one explicitly.
constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(const Vector2& a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, const Vector2& a) { return {a.x * s, a.y * s}; }
// Multiplies component by component like Scale; the dot product is Dot.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
// Divisors are not checked: a zero gives infinity or NaN under the usual float rules.
constexpr Vector2 operator/(const Vector2& a, float s) { return {a.x / s, a.y / s}; }
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
inline Vector2& operator+=(Vector2& a, const Vector2& b) { return a = a + b; }
inline Vector2& operator-=(Vector2& a, const Vector2& b) { return a = a - b; }
inline Vector2& operator*=(Vector2& a, float s) { return a = a * s; }
inline Vector2& operator/=(Vector2& a, float s) { return a = a / s; }
// Compares squared lengths, which saves the root. Closeness does not carry over: a == b and b == c
// can hold while a != c, so this does not suit hashing or sorting.
inline bool operator==(const Vector2& a, const Vector2& b) {
    return (a - b).sqrMagnitude() < Vector2::kEqualityTolerance * Vector2::kEqualityTolerance;
}
inline bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

} // namespace engine
