#include "engine/physics/BoxCollider.h"

#include "engine/SceneObject.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    Matrix4x4 m = sceneObject()->transform().localToWorldMatrix();
    Vector3 h = m_size * 0.5f;
    Bounds b(m.MultiplyPoint3x4(m_center - h), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        Vector3 corner(m_center.x + ((i & 1) ? h.x : -h.x), m_center.y + ((i & 2) ? h.y : -h.y),
                       m_center.z + ((i & 4) ? h.z : -h.z));
        b.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return b;
}

} // namespace engine
