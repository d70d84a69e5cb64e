#pragma once
// kplSelectionCallbacks: turns the selection records of one item into focus, down,
// long-down, move, up, drag, click and lost events. Here: its events and entry
// points; the press state machine (tolerance, long press, click rules) builds on it.
#include "core/Delegate.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "toolkit/core/kplSelectionManager.h"

class kplSelectionCallbacks {
public:
    using Event = kpl::Delegate<void(const kplSelectionManager::SelectionDataPtr& oData)>;
    using kplOnFocusCallback = Event;
    using kplOnDownCallback = Event;
    using kplOnLongDownCallback = Event;
    using kplOnMoveCallback = Event;
    using kplOnUpCallback = Event;
    using kplOnDragStartCallback = Event;
    using kplOnDragCallback = Event;
    using kplOnDragEndCallback = Event;
    using kplOnClickedCallback = Event;
    using kplOnLostClickCallback = Event;
    using kplOnLostFocusCallback = Event;

    kplSelectionCallbacks(engine::SceneObject* object, bool lostClickIfDragged);

    Event& onFocusCallback() { return _onFocusCallback; }
    Event& onDownCallback() { return _onDownCallback; }
    Event& onLongDownCallback() { return _onLongDownCallback; }
    Event& onMoveCallback() { return _onMoveCallback; }
    Event& onUpCallback() { return _onUpCallback; }
    Event& onDragStartCallback() { return _onDragStartCallback; }
    Event& onDragCallback() { return _onDragCallback; }
    Event& onDragEndCallback() { return _onDragEndCallback; }
    Event& onClickedCallback() { return _onClickedCallback; }
    Event& onLostClickCallback() { return _onLostClickCallback; }
    Event& onLostFocusCallback() { return _onLostFocusCallback; }

    engine::SceneObject* gameObject() const { return _object.get(); }
    bool lostClickIfDragged() const { return _lostClickIfDragged; }
    engine::Vector2 pixelTollerance() const { return _pixelTollerance; }
    void set_pixelTollerance(const engine::Vector2& t) { _pixelTollerance = t; }

    // The item's entry: one call per delivered record; `oCurrent` none means the
    // delivering manager's captured object.
    void Parse(const kplSelectionManager::SelectionDataPtr& oData, engine::SceneObject* oCurrent);
    // Number of records parsed (the state machine is not here yet).
    int parsedCount() const { return _parsed; }

private:
    Event _onFocusCallback, _onDownCallback, _onLongDownCallback, _onMoveCallback, _onUpCallback,
        _onDragStartCallback, _onDragCallback, _onDragEndCallback, _onClickedCallback, _onLostClickCallback,
        _onLostFocusCallback;
    engine::Handle<engine::SceneObject> _object;
    bool _lostClickIfDragged;
    engine::Vector2 _pixelTollerance{25, 25};
    int _parsed = 0;
};
