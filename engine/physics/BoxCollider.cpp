#include "engine/physics/BoxCollider.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

namespace {
std::uint64_t NextSerial() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

BoxCollider::BoxCollider() : m_serial(NextSerial()) {}

void BoxCollider::OnActivate() {
    World* world = sceneObject() ? &sceneObject()->world() : nullptr;
    if (!world || m_listed) return;
    m_listIndex = world->m_activeColliders.size();
    world->m_activeColliders.push_back(this);
    m_listed = true;
}

void BoxCollider::OnDeactivate() {
    World* world = sceneObject() ? &sceneObject()->world() : nullptr;
    if (!world || !m_listed) return;
    std::vector<BoxCollider*>& list = world->m_activeColliders;
    if (m_listIndex < list.size() && list[m_listIndex] == this) {
        list[m_listIndex] = list.back();
        list[m_listIndex]->m_listIndex = m_listIndex;
        list.pop_back();
    }
    m_listed = false;
}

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
