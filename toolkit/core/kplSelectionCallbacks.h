#pragma once
// kplSelectionCallbacks: turns the selection records of one item into focus, down,
// long-down, move, up, drag, click and lost events: a press and release on the same
// item without leaving the pixel tolerance is a click, a press held for the long-press
// threshold (0.5 s) a long down, and a press that leaves the tolerance a drag.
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
    void set_lostClickIfDragged(bool v) { _lostClickIfDragged = v; }
    bool enableLongDown() const { return _enableLongDown; }
    void set_enableLongDown(bool v) { _enableLongDown = v; }
    float downThresholdTime() const { return _downThresholdTime; }
    void set_downThresholdTime(float v) { _downThresholdTime = v; }
    engine::Vector2 pixelTollerance() const { return _pixelTollerance; }
    void set_pixelTollerance(const engine::Vector2& t) { _pixelTollerance = t; }
    float downTime() const { return _downTime; }
    engine::Vector2 pixelDelta() const { return _v2pixelDelta; }
    int status() const { return _status; }

    // The item's entry: one call per delivered record; `oCurrent` none means the
    // delivering manager's captured object.
    void Parse(const kplSelectionManager::SelectionDataPtr& oData, engine::SceneObject* oCurrent);
    // The entry of a callbacks object bound to no item: no focus, no long press.
    void ParseBroadcast(const kplSelectionManager::SelectionDataPtr& oData);
    // Number of records parsed.
    int parsedCount() const { return _parsed; }

    // Status flags.
    static constexpr int kPressed = 1, kReleased = 2, kClickPending = 4, kDown = 8, kDragging = 16 | 65536,
                         kSuppressed = 256;

private:
    Event _onFocusCallback, _onDownCallback, _onLongDownCallback, _onMoveCallback, _onUpCallback,
        _onDragStartCallback, _onDragCallback, _onDragEndCallback, _onClickedCallback, _onLostClickCallback,
        _onLostFocusCallback;
    engine::Handle<engine::SceneObject> _object;
    bool _lostClickIfDragged;
    void FingerChange();
    void StartDrag(const kplSelectionManager::SelectionDataPtr& oData, bool suppress);

    engine::Vector2 _v2pixelDelta;
    engine::Vector2 _v2pixelTolleranceInit;
    engine::Vector2 _pixelTollerance{25, 25};
    engine::Handle<engine::SceneObject> _focused;
    bool _dragStarted = false;
    int _status = 0;
    bool _enableLongDown = false;
    float _startDownTime = 0;
    float _downTime = 0;
    float _downThresholdTime = 0.5f;
    int _parsed = 0;
};
