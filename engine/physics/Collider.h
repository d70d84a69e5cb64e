#pragma once
// What ray casts can hit: a shape on a scene object (a box, BoxCollider, or a mesh's
// triangles, MeshCollider). Triggers are hit like any other shape. A disabled
// collider, or one whose object is inactive, is skipped by ray casts but still
// reports its bounds.
//
// process-wide: the serial counter, because serials stay unique across worlds.
#include "engine/Bounds.h"
#include "engine/Component.h"

#include <cstddef>
#include <cstdint>

namespace engine {

struct Ray;
struct RaycastHit;

class Collider : public Component {
public:
    Collider();

    bool isTrigger() const { return m_trigger; }
    void set_isTrigger(bool t) { m_trigger = t; }

    // The world-space axis-aligned box around the collider (enabled or not).
    virtual Bounds bounds() const = 0;
    // The nearest hit of a world-space ray on this shape no farther than
    // `maxDistance`, whether or not the collider is enabled; false for none.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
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
    bool m_trigger = false;
};

} // namespace engine
