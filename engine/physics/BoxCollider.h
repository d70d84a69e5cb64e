#pragma once
// A box on a scene object that ray casts can hit: `size` (a size of 0 on an axis
// makes a flat box, which is still hit) around `center`, both in the object's local
// space. Triggers are hit like any other box. A disabled collider, or one whose
// object is inactive, is skipped by ray casts but still reports its bounds.
#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class BoxCollider : public Component {
public:
    BoxCollider();

    Vector3 size() const { return m_size; }
    void set_size(const Vector3& s) { m_size = s; }
    Vector3 center() const { return m_center; }
    void set_center(const Vector3& c) { m_center = c; }
    bool isTrigger() const { return m_trigger; }
    void set_isTrigger(bool t) { m_trigger = t; }

    // The world-space axis-aligned box around the collider (enabled or not).
    Bounds bounds() const;
    // Creation order (ties between hits at one distance go to the older collider).
    std::uint64_t serial() const { return m_serial; }

protected:
    // An active collider is in its world's list of active colliders, which ray casts
    // walk instead of every component.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::uint64_t m_serial;
    std::size_t m_listIndex = 0;
    bool m_listed = false;
    Vector3 m_size = Vector3::one();
    Vector3 m_center = Vector3::zero();
    bool m_trigger = false;
};

} // namespace engine
