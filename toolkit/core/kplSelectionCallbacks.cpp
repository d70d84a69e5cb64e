/*
 * Runs a state machine over selection records, with the flags in m_status as its memory. Both
 * entries first let finger_change restart the drag origin, then handle press, release and
 * movement, and test for a click near the end. Parse ties presses to one object and adds focus and
 * long press, while ParseBroadcast accepts a press on whatever object. Handlers run in the middle
 * of a transition, so the order of flag changes and calls decides what status() shows them.
 */
#include "toolkit/core/kplSelectionCallbacks.h"

#include "engine/Time.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplHIDManager.h"

#include <cmath>

namespace {

using E = kplSelectionManager::EState;

float Now() { return engine::Time::time(); }

} // namespace

kplSelectionCallbacks::kplSelectionCallbacks(engine::SceneObject* object, bool lostClickIfDragged)
    : m_object(object), m_lostClickIfDragged(lostClickIfDragged) {
    m_pixelTollerance = {25, 25};
    // Read once here; a later change of the GUI system's tolerance does not reach this object.
    m_pixelTollerance = kplGui3dSystem::pixelTollerance();
    m_downThresholdTime = 0.5f;
}

// When another finger becomes the first touch, the drag origin moves to its position, so the jump
// between fingers does not count as movement.
void kplSelectionCallbacks::finger_change() {
    if (kplHIDManager::touchIDs()[0] == kplHIDManager::lastTouchIDs()[0]) return;
    m_status &= ~kDragging;
    m_v2pixelTolleranceInit = kplHIDManager::position();
    m_v2pixelDelta = {};
}

void kplSelectionCallbacks::start_drag(const kplSelectionManager::SelectionDataPtr& oData, bool suppress) {
    m_v2pixelDelta = kplHIDManager::position() - m_v2pixelTolleranceInit;
    m_dragStarted = false;
    // Each axis is tested alone: with a tolerance of 25 by 25, a move of (25, 0) starts a drag and
    // (24, 24) does not.
    if (std::fabs(m_v2pixelDelta.x) >= m_pixelTollerance.x || std::fabs(m_v2pixelDelta.y) >= m_pixelTollerance.y) {
        m_dragStarted = true;
        m_status |= kDragging;
        // The flag outlives the drag, so at release the status is 1 + 2 + 256 = 259 instead of 3
        // and no click follows.
        if (suppress) m_status |= kSuppressed;
        m_onDragStartCallback(oData);
    }
}

void kplSelectionCallbacks::Parse(const kplSelectionManager::SelectionDataPtr& oData, engine::SceneObject* oCurrent) {
    ++m_parsed;
    if (!oData) return;
    const E state = oData->eState;
    finger_change();

    if (HasFlag(state, E::Down)) {
        engine::SceneObject* current = oCurrent;
        // The explicit argument wins, then the record's pressed object, and only then the
        // manager's captured object.
        if (!current) current = oData->pressedObject;
        if (!current && oData->selectionManager) current = oData->selectionManager->kplCurrentObject();
        if (current && current == m_object.get()) {
            m_status |= kPressed;
            // Pressing the focused item again sends no second focus event; a LostFocus record
            // clears m_focused first.
            if (m_focused.get() != current) {
                m_focused = current;
                m_onFocusCallback(oData);
            }
            if (!(m_status & kDown)) {
                m_dragStarted = false;
                m_status &= ~(kDragging | kSuppressed);
                m_v2pixelTolleranceInit = kplHIDManager::position();
                m_v2pixelDelta = {};
                m_startDownTime = Now();
                m_downTime = 0;
                m_onDownCallback(oData);
                m_status |= kDown;
                // Restarted after the handlers so that the hold is measured from the end of the
                // down event.
                m_startDownTime = Now();
                m_downTime = 0;
            }
        }
    } else if (HasFlag(state, E::Up)) {
        m_status &= ~kDown;
        m_status |= kReleased;
        if ((m_status & kDragging) == kDragging) {
            m_status &= ~kDragging;
            m_onDragEndCallback(oData);
        }
        m_v2pixelDelta = {};
        m_downTime = Now() - m_startDownTime;
        m_onUpCallback(oData);
        engine::SceneObject* focused = m_focused.get();
        if (focused && focused == oData->objectOver) {
            // 3 is kPressed + kReleased with no other flag left, a plain press and release; adding
            // kClickPending gives the 7 tested below.
            if (m_status == 3) m_status = 7;
        } else {
            m_onLostClickCallback(oData);
        }
    } else if (HasFlag(state, E::LostFocus)) {
        m_focused = nullptr;
        m_onLostFocusCallback(oData);
    }

    if (HasFlag(state, E::Move)) {
        m_onMoveCallback(oData);
        if ((m_status & kDragging) != kDragging) start_drag(oData, true);
        // Not an else: the record that starts a drag also delivers its first drag event.
        if ((m_status & kDragging) == kDragging) m_onDragCallback(oData);
    } else if (HasFlag(state, E::DragIdle) && (m_status & kDragging) == kDragging) {
        m_onDragHoldCallback(oData);
    }

    if (m_status == 7) {
        if (oData->objectOver) m_onClickedCallback(oData);
        m_dragStarted = false;
        m_status = 0;
    } else if (m_downTime >= m_downThresholdTime && !(m_status & kSuppressed) && m_enableLongDown) {
        m_status |= kSuppressed;
        m_onLongDownCallback(oData);
    }
    // Refreshed after the test, so while the press is held the threshold is compared with the time
    // reached at the previous record.
    m_downTime = Now() - m_startDownTime;
}

void kplSelectionCallbacks::ParseBroadcast(const kplSelectionManager::SelectionDataPtr& oData) {
    ++m_parsed;
    if (!oData) return;
    const E state = oData->eState;
    finger_change();

    if (HasFlag(state, E::Down)) {
        m_status |= kPressed;
        if (!(m_status & kDown)) {
            m_dragStarted = false;
            m_status &= ~kDragging;
            m_v2pixelTolleranceInit = kplHIDManager::position();
            m_v2pixelDelta = {};
            m_onDownCallback(oData);
            m_status |= kDown;
        }
    } else if (HasFlag(state, E::Up)) {
        m_status &= ~kDown;
        m_status |= kReleased;
        if ((m_status & kDragging) == kDragging) {
            m_status &= ~kDragging;
            m_onDragEndCallback(oData);
        }
        m_v2pixelDelta = {};
        m_onUpCallback(oData);
    }

    if (HasFlag(state, E::Move)) {
        m_onMoveCallback(oData);
        if ((m_status & kDragging) != kDragging) start_drag(oData, false);
        if ((m_status & kDragging) == kDragging) m_onDragCallback(oData);
    } else if (HasFlag(state, E::DragIdle) && (m_status & kDragging) == kDragging) {
        m_onDragHoldCallback(oData);
    }

    if (m_status == 3) {
        // start_drag ran without suppression here, so a dragged press also ends at 3.
        // m_dragStarted still remembers the drag, and m_lostClickIfDragged decides whether it
        // counts as a lost click or a click.
        if (m_dragStarted && m_lostClickIfDragged)
            m_onLostClickCallback(oData);
        else
            m_onClickedCallback(oData);
        m_dragStarted = false;
        m_status = 0;
    }
}
