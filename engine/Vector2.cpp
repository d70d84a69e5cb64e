/*
 * Holds the longer Vector2 operations: stepping towards a target, angles, length limiting and text
 * output.
 */
#include "engine/Vector2.h"

#include <algorithm>
#include <cstdio>

namespace engine {

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
    const Vector2 d = target - current;
    const float m = d.magnitude();
    // The zero test matters for a negative maxDistance, where equal points would otherwise divide
    // by zero.
    if (m <= maxDistance || m == 0.0f) return target;
    return current + d / m * maxDistance;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    const float c = std::clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * 57.29577951308232f;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float a = Angle(from, to);
    // The sign comes from the 2D cross product: (1, 0) to (0, -1) gives -1, hence -90 degrees.
    return (from.x * to.y - from.y * to.x) < 0.0f ? -a : a;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

std::string Vector2::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", x, y);
    return buf;
}

} // namespace engine
