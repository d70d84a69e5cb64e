/*
 * Provides the 3D value type that positions, directions and scales are built on, with
 * component-wise operators and static helpers. Short operations are inline here, and many are
 * constexpr; the longer ones are only declared. Normalising and == use small tolerances, so code
 * that must notice any change at all has to compare the components itself.
 */
#pragma once
// A 3D vector of floats. The world is left-handed: x to the right, y up, z forward
// (away from a camera that looks along +z).
#include <cmath>
#include <string>

namespace engine {

struct Vector2;

// Default construction gives the zero vector, so a scale that should start neutral has to be set
// to one() explicitly.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Vectors whose difference is shorter than this compare equal.
    static constexpr float kEqualityTolerance = 1e-5f;
    // Below this length a vector counts as zero when normalised.
    static constexpr float kNormalizeEpsilon = 1e-5f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Two values leave z at 0, so {x, y} lies in the z = 0 plane.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // There is no range check: 0 is x, 1 is y and any other index means z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    // Enough for comparing lengths, and cheaper than magnitude() because it takes no root.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // This vector with length 1, or zero when it is (practically) zero.
    Vector3 normalized() const { return Normalize(*this); }
    // Changes this vector in place, while the static overload returns a new one. A vector too
    // short to normalise becomes zero.
    void Normalize() { *this = Normalize(*this); }
    void Set(float x_, float y_, float z_) {
        x = x_;
        y = y_;
        z = z_;
    }

    static Vector3 Normalize(const Vector3& v) {
        const float m = v.magnitude();
        if (m > kNormalizeEpsilon) return {v.x / m, v.y / m, v.z / m};
        return zero();
    }
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments flips the sign: right() x up() is (0, 0, 1), which
    // is forward(). Parallel vectors give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        // Limits t to 0..1; a NaN fails both tests and passes through into the result.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    // Values of t outside 0..1 extrapolate: from x = 0 to x = 10, t = 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Picks each component separately, so two opposite corners of a box give its lowest corner.
    // fmin prefers a number over a NaN.
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    // Moves `current` towards `target` by at most `maxDistance`.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
    // The unsigned angle between the two vectors in degrees (0 when either is zero).
    static float Angle(const Vector3& from, const Vector3& to);
    // The part of v that lies along onNormal, or zero when onNormal is practically zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // What is left of v after removing its part along planeNormal; a zero normal leaves v
    // unchanged.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Mirrors direction at the plane whose normal is given.
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Shortens v to maxLength and keeps its direction; shorter vectors come back unchanged.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);

    std::string ToString() const;
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vector3 operator*(float s, const Vector3& a) { return {a.x * s, a.y * s, a.z * s}; }
// A zero divisor is not caught and yields infinity or NaN.
constexpr Vector3 operator/(const Vector3& a, float s) { return {a.x / s, a.y / s, a.z / s}; }
inline Vector3& operator+=(Vector3& a, const Vector3& b) { return a = a + b; }
inline Vector3& operator-=(Vector3& a, const Vector3& b) { return a = a - b; }
inline Vector3& operator*=(Vector3& a, float s) { return a = a * s; }
inline Vector3& operator/=(Vector3& a, float s) { return a = a / s; }
// Equal when the difference is shorter than Vector3::kEqualityTolerance.
inline bool operator==(const Vector3& a, const Vector3& b) {
    // Both sides are squared, so no root is needed. A NaN component makes this false, so such a
    // vector is unequal even to itself.
    return (a - b).sqrMagnitude() < Vector3::kEqualityTolerance * Vector3::kEqualityTolerance;
}
inline bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

} // namespace engine
