/*
 * Grows, tests and measures an axis-aligned box held as a centre and half sizes. Most methods work
 * on its corners, and SetMinMax turns new corners back into the stored form. Touching faces count
 * as contact.
 */
#include "engine/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
    // Corners 2 and 6 on an axis give extent 2 and centre 4.
    extents_ = (mx - mn) * 0.5f;
    center_ = mn + extents_;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

// The amount is the total growth: 2 moves each face out by 1.
void Bounds::Expand(float amount) { extents_ += Vector3(amount, amount, amount) * 0.5f; }
void Bounds::Expand(const Vector3& amount) { extents_ += amount * 0.5f; }

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// Narrows the stretch of the ray that lies inside all three pairs of faces. The distance is
// counted in lengths of direction and stays untouched on a miss.
bool Bounds::IntersectRay(const Vector3& origin, const Vector3& direction, float& distance) const {
    const Vector3 mn = min(), mx = max();
    float tmin = -std::numeric_limits<float>::infinity();
    float tmax = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // A parallel ray never crosses these faces, and dividing would blow up.
        if (std::fabs(direction[i]) < 1e-12f) {
            if (origin[i] < mn[i] || origin[i] > mx[i]) return false;
            continue;
        }
        float t1 = (mn[i] - origin[i]) / direction[i];
        float t2 = (mx[i] - origin[i]) / direction[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmax < 0.0f) return false;
    // An origin inside the box gives 0.
    distance = tmin > 0.0f ? tmin : 0.0f;
    return true;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    const Vector3 mn = min(), mx = max();
    return {std::clamp(p.x, mn.x, mx.x), std::clamp(p.y, mn.y, mx.y), std::clamp(p.z, mn.z, mx.z)};
}

float Bounds::SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

std::string Bounds::ToString() const { return "Center: " + center_.ToString() + ", Extents: " + extents_.ToString(); }

} // namespace engine
