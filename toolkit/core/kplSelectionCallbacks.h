#pragma once
// kplSelectionCallbacks: turns the selection records of one item into focus, down,
// long-down, move, up, drag, click and lost events: a press and release on the same
// item without leaving the pixel tolerance is a click, a press held for the long-press
// threshold (0.5 s) a long down, and a press that leaves the tolerance a drag.
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "platform/Delegate.h"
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
    using kplOnDragHoldCallback = Event;
    using kplOnClickedCallback = Event;
    using kplOnLostClickCallback = Event;
    using kplOnLostFocusCallback = Event;

    kplSelectionCallbacks(engine::SceneObject* object, bool lostClickIfDragged);

    Event& onFocusCallback() { return m_onFocusCallback; }
    Event& onDownCallback() { return m_onDownCallback; }
    Event& onLongDownCallback() { return m_onLongDownCallback; }
    Event& onMoveCallback() { return m_onMoveCallback; }
    Event& onUpCallback() { return m_onUpCallback; }
    Event& onDragStartCallback() { return m_onDragStartCallback; }
    Event& onDragCallback() { return m_onDragCallback; }
    Event& onDragEndCallback() { return m_onDragEndCallback; }
    // A frame of a drag in which the pointer stayed where it was.
    Event& onDragHoldCallback() { return m_onDragHoldCallback; }
    Event& onClickedCallback() { return m_onClickedCallback; }
    Event& onLostClickCallback() { return m_onLostClickCallback; }
    Event& onLostFocusCallback() { return m_onLostFocusCallback; }

    engine::SceneObject* gameObject() const { return m_object.get(); }
    bool lostClickIfDragged() const { return m_lostClickIfDragged; }
    void set_lostClickIfDragged(bool v) { m_lostClickIfDragged = v; }
    bool enableLongDown() const { return m_enableLongDown; }
    void set_enableLongDown(bool v) { m_enableLongDown = v; }
    float downThresholdTime() const { return m_downThresholdTime; }
    void set_downThresholdTime(float v) { m_downThresholdTime = v; }
    engine::Vector2 pixelTollerance() const { return m_pixelTollerance; }
    void set_pixelTollerance(const engine::Vector2& t) { m_pixelTollerance = t; }
    float downTime() const { return m_downTime; }
    engine::Vector2 pixelDelta() const { return m_v2pixelDelta; }
    int status() const { return m_status; }

    // The item's entry: one call per delivered record; `oCurrent` none means the
    // delivering manager's captured object.
    void Parse(const kplSelectionManager::SelectionDataPtr& oData, engine::SceneObject* oCurrent);
    // The entry of a callbacks object bound to no item: no focus, no long press.
    void ParseBroadcast(const kplSelectionManager::SelectionDataPtr& oData);
    // Number of records parsed.
    int parsedCount() const { return m_parsed; }

    // Status flags.
    static constexpr int kPressed = 1, kReleased = 2, kClickPending = 4, kDown = 8, kDragging = 16 | 65536,
                         kSuppressed = 256;

private:
    Event m_onFocusCallback, m_onDownCallback, m_onLongDownCallback, m_onMoveCallback, m_onUpCallback,
        m_onDragStartCallback, m_onDragCallback, m_onDragEndCallback, m_onDragHoldCallback, m_onClickedCallback,
        m_onLostClickCallback, m_onLostFocusCallback;
    engine::Handle<engine::SceneObject> m_object;
    bool m_lostClickIfDragged;
    void finger_change();
    void start_drag(const kplSelectionManager::SelectionDataPtr& oData, bool suppress);

    engine::Vector2 m_v2pixelDelta;
    engine::Vector2 m_v2pixelTolleranceInit;
    engine::Vector2 m_pixelTollerance{25, 25};
    engine::Handle<engine::SceneObject> m_focused;
    bool m_dragStarted = false;
    int m_status = 0;
    bool m_enableLongDown = false;
    float m_startDownTime = 0;
    float m_downTime = 0;
    float m_downThresholdTime = 0.5f;
    int m_parsed = 0;
};
