#pragma once
// A box on a scene object that ray casts can hit: `size` (a size of 0 on an axis
// makes a flat box, which is still hit) around `center`, both in the object's local
// space. A ray that starts inside the box does not hit it.
#include "engine/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;

    Vector3 size() const { return m_size; }
    void set_size(const Vector3& s) { m_size = s; }
    Vector3 center() const { return m_center; }
    void set_center(const Vector3& c) { m_center = c; }

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

private:
    Vector3 m_size = Vector3::one();
    Vector3 m_center = Vector3::zero();
};

} // namespace engine
