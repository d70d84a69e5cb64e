#include "toolkit/core/kplDraggableCallbacks.h"

#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/core/kplHIDManager.h"

namespace {
using engine::Vector3;
}

Vector3 kplDraggableCallbacks::PointerAtGrabDepth(const kplSelectionManager::SelectionDataPtr& oData) const
{
    const engine::Vector2 p = kplHIDManager::position();
    engine::Camera* cam = oData ? oData->camera : nullptr;
    if (!cam) return {p.x, p.y, _screenPoint.z};
    return cam->ScreenToWorldPoint({p.x, p.y, _screenPoint.z});
}

void kplDraggableCallbacks::ParseBegin(const kplSelectionManager::SelectionDataPtr& oData, engine::Transform& transform)
{
    _originPosition = transform.position();
    _projection = {Vector3::Dot(_originPosition, transform.right()), Vector3::Dot(_originPosition, transform.up()),
                   Vector3::Dot(_originPosition, transform.forward())};
    engine::Camera* cam = oData ? oData->camera : nullptr;
    _screenPoint = cam ? cam->WorldToScreenPoint(_originPosition) : Vector3{};
    _offset = _originPosition - PointerAtGrabDepth(oData);
    _position = _prevPosition = _offset;
    _deltaFromOrigin = {};
    ParseDrag(oData, transform);
}

void kplDraggableCallbacks::ParseDrag(const kplSelectionManager::SelectionDataPtr& oData, engine::Transform& transform)
{
    const Vector3 candidate = PointerAtGrabDepth(oData) + _offset;
    const Vector3 current = transform.position();
    _deltaFromOrigin = current - _originPosition;
    _prevPosition = _position;
    if (!_local) {
        _position = candidate;
        if (_lockX) _position.x = current.x;
        if (_lockY) _position.y = current.y;
        if (_lockZ) _position.z = current.z;
        return;
    }
    Vector3 p = candidate;
    auto keep = [&](bool locked, const Vector3& axis, float along) {
        if (locked) p = p + axis * (along - Vector3::Dot(candidate, axis));
    };
    keep(_lockX, transform.right(), _projection.x);
    keep(_lockY, transform.up(), _projection.y);
    keep(_lockZ, transform.forward(), _projection.z);
    _position = p;
}

void kplDraggableCallbacks::ParseEnd(const kplSelectionManager::SelectionDataPtr&, engine::Transform&) {}
