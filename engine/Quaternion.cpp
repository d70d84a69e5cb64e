/*
 * Builds, combines, blends and takes apart rotations stored as quaternions. LookRotation goes
 * through FromBasis, or through FromToRotation when its two directions are parallel; Slerp, Lerp
 * and RotateTowards only work out t and leave the blending to the unclamped forms. The blends,
 * FromBasis and FromToRotation finish in Normalize, which turns an unusable length into the
 * identity. eulerAngles undoes the exact product that Euler forms, so the two must change
 * together.
 */
#include "engine/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Mathf.h"

namespace engine {

// The product is not renormalised: rounding in a long chain of products slowly moves the length
// away from 1, and Normalize brings it back.
Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v' = v + 2w (u x v) + 2 u x (u x v), with u the vector part.
    const Vector3 u(q.x, q.y, q.z);
    // Cheaper than building a matrix, but right only for a unit q. For 90 degrees about up, q =
    // (0, 0.7071, 0, 0.7071) and v = +z: t = (1.4142, 0, 0), q.w * t = (1, 0, 0) and u x t = (0,
    // 0, -1), so the sum is +x.
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

// For unit quaternions the dot product is the cosine of half the angle between them, so this
// tolerance accepts a difference of roughly 0.16 degrees.
bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > 1.0f - 1e-6f; }

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float m = std::sqrt(Dot(q, q));
    // A NaN length compares false with Epsilon, so isfinite is what catches it, along with a sum
    // of squares that overflowed.
    if (m < Mathf::Epsilon || !std::isfinite(m)) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    // Dividing the conjugate by the squared length makes this a true inverse for lengths other
    // than 1 too: (0, 0, 0, 2) gives n = 4 and w = 0.5.
    const float n = Dot(q, q);
    if (n < Mathf::Epsilon) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    // A quaternion holds half the angle: 90 degrees gives sine and cosine of 45 degrees, both
    // 0.7071.
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
    const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
    const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
    const Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
    const Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
    // The rightmost factor turns first. eulerAngles reads its matrix terms from this order.
    return qy * qx * qz;
}

namespace {
// Rotation from an orthonormal basis given as the columns right, up, forward.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times a component that is large enough, so that no root of a
    // value near zero ends up as divisor. A half turn about y has trace -1 and m11 = 1 as the
    // largest diagonal term: s = 4 and q = (0, 1, 0, 0).
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}
} // namespace

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    // A zero `upwards` lands here as well, since its cross product is zero too.
    if (r.sqrMagnitude() < 1e-12f) {
        // Up and forward are parallel: turn forward from +z along the shortest arc.
        return FromToRotation(Vector3::forward(), f);
    }
    r = r.normalized();
    // Recomputed rather than taken from `upwards`, which may lean towards f; the basis must be
    // orthonormal for FromBasis. f and r are perpendicular unit vectors, so u already has length
    // 1.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // Must come before the general case: here the cross product and 1 + d both vanish, leaving no
    // axis to normalise.
    if (d <= -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // When `from` lies along the x axis the first cross product is zero, so up supplies the
        // perpendicular.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle); both hold the factor 2
    // cos(angle / 2), which normalising removes. From +z to +x gives (0, 1, 0, 1), then (0,
    // 0.7071, 0, 0.7071).
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value. Rounding can push the dot product
    // above 1, where acos gives NaN.
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Tiny differences give exactly 0, which RotateTowards tests before it divides by the angle.
    if (d > 1.0f - 1e-6f) return 0.0f;
    return std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b0, float t) {
    Quaternion b = b0;
    float cosom = Dot(a, b);
    // Negating b keeps its rotation but picks the shorter of the two arcs.
    if (cosom < 0.0f) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0, s1;
    // Nearly equal inputs make sin(omega) almost zero, so plain linear weights replace the
    // division.
    if (cosom > 1.0f - 1e-6f) {
        s0 = 1.0f - t;
        s1 = t;
    } else {
        const float omega = std::acos(std::min(cosom, 1.0f));
        const float sinom = std::sin(omega);
        s0 = std::sin((1.0f - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    }
    return Normalize({s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float s0 = 1.0f - t;
    // Flipping the weight of b has the same effect as negating b. Without it, q and -q at t = 0.5
    // would cancel to zero.
    const float s1 = t * sign;
    return Normalize({s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // For rotations 90 degrees apart and maxDegrees 30, t is 1/3. Only the upper end is capped, so
    // a negative maxDegrees turns away from `to`.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz, i.e. the matrix Ry * Rx * Rz.
    const Quaternion q = normalized();
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x); // = -sin(x)
    float ex, ey, ez;
    const float sx = -m12;
    // The four terms read below all carry the factor cos(x). It is positive here and cancels
    // inside atan2, but near 90 degrees it fades to zero and y and z can no longer be told apart.
    if (std::fabs(sx) < 0.9999995f) {
        ex = std::asin(sx);
        const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: put the whole turn into y.
        ex = sx > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        // With z taken as 0, m00 is cos(y) and m20 is -sin(y).
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    auto wrap = [](float rad) {
        float d = rad * Mathf::Rad2Deg;
        // fmod keeps the sign, so -30 stays -30 and becomes 330 in the next step.
        d = std::fmod(d, 360.0f);
        if (d < 0.0f) d += 360.0f;
        // Adding 360 to a tiny negative angle can round to 360 itself; folding the top end to 0
        // keeps the result below 360.
        if (d >= 360.0f - 1e-4f) d = 0.0f;
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = normalized();
    // Choosing the sign with w >= 0 keeps the angle within 0 to 180 degrees.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    const float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    angleDeg = 2.0f * std::acos(std::min(q.w, 1.0f)) * Mathf::Rad2Deg;
    // With practically no turn the axis is undefined and the division would blow up, so a fixed
    // unit axis stands in.
    if (s < 1e-6f)
        axis = Vector3::right();
    else
        axis = Vector3(q.x / s, q.y / s, q.z / s);
}

std::string Quaternion::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
    return buf;
}

} // namespace engine
