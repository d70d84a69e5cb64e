#pragma once
// A half-line from an origin along a unit direction.
#include "engine/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Ray() = default;
    // `dir` is normalised (a zero direction stays zero).
    Ray(const Vector3& o, const Vector3& dir) : origin(o), direction(dir.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
