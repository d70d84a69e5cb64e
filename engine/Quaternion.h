#pragma once
// A rotation as a unit quaternion (x, y, z imaginary, w real). Angles are in degrees.
// In the left-handed world a positive angle about an axis turns clockwise when
// looking along the axis: 90 degrees about up turns forward (+z) into right (+x).
#include <string>

#include "engine/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Rotation by z degrees about the z axis, then x about the x axis, then y about the y axis.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    // The rotation that turns forward (+z) onto `forward` and keeps up as close to
    // `upwards` as it can. A zero `forward` gives the identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up());
    // The shortest rotation that turns `from` onto `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees between two rotations (0 for the same rotation).
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Spherical interpolation along the shorter arc; t is clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Component-wise interpolation along the shorter arc, then normalised; t clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns `from` towards `to` by at most `maxDegrees`.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    static Quaternion Normalize(const Quaternion& q);

    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // The Euler angles (degrees, each in [0, 360)) that Euler() turns back into this rotation.
    Vector3 eulerAngles() const;
    void set_eulerAngles(const Vector3& degrees) { *this = Euler(degrees); }
    // Angle in degrees and unit axis of this rotation.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;

    std::string ToString() const;
};

// Composition: (a * b) rotates by b first, then by a.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
// Rotates a vector.
Vector3 operator*(const Quaternion& q, const Vector3& v);
// Equal when both describe (practically) the same rotation.
bool operator==(const Quaternion& a, const Quaternion& b);
inline bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

} // namespace engine
