#include "engine/physics/Collider.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

namespace {
std::uint64_t NextSerial() {
    static std::uint64_t next = 0;
    return ++next;
}
} // namespace

Collider::Collider() : m_serial(NextSerial()) {}

void Collider::OnActivate() {
    World* world = sceneObject() ? &sceneObject()->world() : nullptr;
    if (!world || m_listed) return;
    m_listIndex = world->m_activeColliders.size();
    world->m_activeColliders.push_back(this);
    m_listed = true;
}

void Collider::OnDeactivate() {
    World* world = sceneObject() ? &sceneObject()->world() : nullptr;
    if (!world || !m_listed) return;
    std::vector<Collider*>& list = world->m_activeColliders;
    if (m_listIndex < list.size() && list[m_listIndex] == this) {
        list[m_listIndex] = list.back();
        list[m_listIndex]->m_listIndex = m_listIndex;
        list.pop_back();
    }
    m_listed = false;
}

} // namespace engine
