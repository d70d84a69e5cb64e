#pragma once
// kplDraggableCallbacks: makes an object follow the pointer while it is dragged, with
// per-axis locks: the object keeps the depth (distance from the record's camera) at
// which it was grabbed and the offset between its origin and the grabbed point.
#include "engine/Vector3.h"
#include "toolkit/core/kplSelectionManager.h"

namespace engine {
class Transform;
}

class kplIDraggableCallbacksInfo {
public:
    virtual ~kplIDraggableCallbacksInfo() = default;
    virtual engine::Vector3 prevPosition() const = 0;
    virtual engine::Vector3 position() const = 0;
    virtual engine::Vector3 offset() const = 0;
    virtual engine::Vector3 deltaFromOrigin() const = 0;
    virtual engine::Vector3 GetDeltaPosition() const = 0;
};

class kplDraggableCallbacks final : public kplIDraggableCallbacksInfo {
public:
    engine::Vector3 prevPosition() const override { return m_prevPosition; }
    engine::Vector3 position() const override { return m_position; }
    engine::Vector3 offset() const override { return m_offset; }
    engine::Vector3 deltaFromOrigin() const override { return m_deltaFromOrigin; }
    engine::Vector3 GetDeltaPosition() const override { return m_position - m_prevPosition; }

    bool local() const { return m_local; }
    void set_local(bool v) { m_local = v; }
    bool lockX() const { return m_lockX; }
    void set_lockX(bool v) { m_lockX = v; }
    bool lockY() const { return m_lockY; }
    void set_lockY(bool v) { m_lockY = v; }
    bool lockZ() const { return m_lockZ; }
    void set_lockZ(bool v) { m_lockZ = v; }

    void ParseBegin(const kplSelectionManager::SelectionDataPtr& oData, engine::Transform& transform);
    void ParseDrag(const kplSelectionManager::SelectionDataPtr& oData, engine::Transform& transform);
    void ParseEnd(const kplSelectionManager::SelectionDataPtr& oData, engine::Transform& transform);
    // A frame in which the pointer stayed put: the last step (GetDeltaPosition) is none.
    void ParseHold() { m_prevPosition = m_position; }

private:
    engine::Vector3 pointer_at_grab_depth(const kplSelectionManager::SelectionDataPtr& oData) const;

    engine::Vector3 m_originPosition, m_prevPosition, m_position, m_screenPoint, m_offset, m_projection,
        m_deltaFromOrigin;
    bool m_local = false, m_lockX = false, m_lockY = false, m_lockZ = false;
};
