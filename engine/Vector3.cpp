/*
 * Holds the longer Vector3 operations: stepping towards a target, angles, projection, reflection,
 * length limiting and text output.
 */
#include "engine/Vector3.h"

#include <algorithm>
#include <cstdio>

namespace engine {

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 d = target - current;
    const float m = d.magnitude();
    // Also returns the target when the step would overshoot; the zero test prevents a division by
    // zero if maxDistance is negative.
    if (m <= maxDistance || m == 0.0f) return target;
    return current + d / m * maxDistance;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Keeps rounding from taking the cosine outside the range acos accepts.
    const float c = std::clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * 57.29577951308232f;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sq = onNormal.sqrMagnitude();
    if (sq < 1e-15f) return zero();
    // Dividing by the squared length means onNormal need not have length 1.
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    // Expects a normal of length 1: (1, -1, 0) off (0, 1, 0) has dot -1 and becomes (1, 1, 0).
    return direction - 2.0f * Dot(direction, normal) * normal;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

std::string Vector3::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
    return buf;
}

} // namespace engine
