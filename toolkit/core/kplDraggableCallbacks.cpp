/*
 * Turns the pointer into a target position for a dragged object; the transform is only read here,
 * never moved. ParseBegin has to run first, because it records the depth, the grab offset and the
 * axis projections that ParseDrag works from. It ends with a ParseDrag of its own, so a target
 * exists as soon as the drag begins.
 */
#include "toolkit/core/kplDraggableCallbacks.h"

#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/core/kplHIDManager.h"

namespace {
using engine::Vector3;
}

Vector3 kplDraggableCallbacks::pointer_at_grab_depth(const kplSelectionManager::SelectionDataPtr& oData) const {
    const engine::Vector2 p = kplHIDManager::position();
    engine::Camera* cam = oData ? oData->camera : nullptr;
    // Without a camera the pointer's x and y are used directly as world coordinates.
    if (!cam) return {p.x, p.y, m_screenPoint.z};
    return cam->ScreenToWorldPoint({p.x, p.y, m_screenPoint.z});
}

void kplDraggableCallbacks::ParseBegin(const kplSelectionManager::SelectionDataPtr& oData,
                                       engine::Transform& transform) {
    m_originPosition = transform.position();
    m_projection = {Vector3::Dot(m_originPosition, transform.right()), Vector3::Dot(m_originPosition, transform.up()),
                    Vector3::Dot(m_originPosition, transform.forward())};
    engine::Camera* cam = oData ? oData->camera : nullptr;
    // Must precede the offset: pointer_at_grab_depth reads the depth from m_screenPoint.z.
    m_screenPoint = cam ? cam->WorldToScreenPoint(m_originPosition) : Vector3{};
    m_offset = m_originPosition - pointer_at_grab_depth(oData);
    m_position = m_prevPosition = m_offset;
    m_deltaFromOrigin = {};
    ParseDrag(oData, transform);
}

void kplDraggableCallbacks::ParseDrag(const kplSelectionManager::SelectionDataPtr& oData,
                                      engine::Transform& transform) {
    const Vector3 candidate = pointer_at_grab_depth(oData) + m_offset;
    const Vector3 current = transform.position();
    m_deltaFromOrigin = current - m_originPosition;
    m_prevPosition = m_position;
    if (!m_local) {
        m_position = candidate;
        // A world lock takes the transform's current coordinate, not the one at the grab.
        if (m_lockX) m_position.x = current.x;
        if (m_lockY) m_position.y = current.y;
        if (m_lockZ) m_position.z = current.z;
        return;
    }
    Vector3 p = candidate;
    auto keep = [&](bool locked, const Vector3& axis, float along) {
        // Shifts the point along the axis until its projection is the one held since the grab:
        // with 2 held and 5 in the candidate, it moves by -3.
        if (locked) p = p + axis * (along - Vector3::Dot(candidate, axis));
    };
    keep(m_lockX, transform.right(), m_projection.x);
    keep(m_lockY, transform.up(), m_projection.y);
    keep(m_lockZ, transform.forward(), m_projection.z);
    m_position = p;
}

void kplDraggableCallbacks::ParseEnd(const kplSelectionManager::SelectionDataPtr&, engine::Transform&) {}
