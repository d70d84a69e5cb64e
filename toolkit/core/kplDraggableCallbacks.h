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
    engine::Vector3 prevPosition() const override { return _prevPosition; }
    engine::Vector3 position() const override { return _position; }
    engine::Vector3 offset() const override { return _offset; }
    engine::Vector3 deltaFromOrigin() const override { return _deltaFromOrigin; }
    engine::Vector3 GetDeltaPosition() const override { return _position - _prevPosition; }

    bool local() const { return _local; }
    void set_local(bool v) { _local = v; }
    bool lockX() const { return _lockX; }
    void set_lockX(bool v) { _lockX = v; }
    bool lockY() const { return _lockY; }
    void set_lockY(bool v) { _lockY = v; }
    bool lockZ() const { return _lockZ; }
    void set_lockZ(bool v) { _lockZ = v; }

    void ParseBegin(const kplSelectionManager::SelectionDataPtr& oData, engine::Transform& transform);
    void ParseDrag(const kplSelectionManager::SelectionDataPtr& oData, engine::Transform& transform);
    void ParseEnd(const kplSelectionManager::SelectionDataPtr& oData, engine::Transform& transform);

private:
    engine::Vector3 PointerAtGrabDepth(const kplSelectionManager::SelectionDataPtr& oData) const;

    engine::Vector3 _originPosition, _prevPosition, _position, _screenPoint, _offset, _projection,
        _deltaFromOrigin;
    bool _local = false, _lockX = false, _lockY = false, _lockZ = false;
};
