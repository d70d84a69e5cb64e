#pragma once
// An axis-aligned box given by its centre and half size.
#include <string>

#include "engine/Vector3.h"

namespace engine {

class Bounds {
public:
    constexpr Bounds() = default;
    // `size` is the full size (twice the extents).
    constexpr Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

    Vector3 center() const { return center_; }
    void set_center(const Vector3& c) { center_ = c; }
    Vector3 extents() const { return extents_; }
    void set_extents(const Vector3& e) { extents_ = e; }
    Vector3 size() const { return extents_ * 2.0f; }
    void set_size(const Vector3& s) { extents_ = s * 0.5f; }
    Vector3 min() const { return center_ - extents_; }
    void set_min(const Vector3& v) { SetMinMax(v, max()); }
    Vector3 max() const { return center_ + extents_; }
    void set_max(const Vector3& v) { SetMinMax(min(), v); }

    void SetMinMax(const Vector3& mn, const Vector3& mx);
    // Grows the box to hold the point / the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by `amount` on every axis.
    void Expand(float amount);
    void Expand(const Vector3& amount);
    // Inclusive of the faces.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // Distance along the ray to the box (0 when the origin is inside), or false.
    bool IntersectRay(const Vector3& origin, const Vector3& direction, float& distance) const;
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const;

    std::string ToString() const;

private:
    Vector3 center_;
    Vector3 extents_;
};

inline bool operator==(const Bounds& a, const Bounds& b) {
    return a.center() == b.center() && a.extents() == b.extents();
}
inline bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

} // namespace engine
