#include "toolkit/core/kplDraggableCallbacks.h"

#include "engine/Transform.h"

void kplDraggableCallbacks::ParseBegin(const kplSelectionManager::SelectionDataPtr&, engine::Transform& transform)
{
    _originPosition = transform.position();
    _prevPosition = _position = _originPosition;
    _deltaFromOrigin = {};
}

void kplDraggableCallbacks::ParseDrag(const kplSelectionManager::SelectionDataPtr&, engine::Transform& transform)
{
    _deltaFromOrigin = transform.position() - _originPosition;
    _prevPosition = _position;
    _position = transform.position();
}

void kplDraggableCallbacks::ParseEnd(const kplSelectionManager::SelectionDataPtr&, engine::Transform&) {}
