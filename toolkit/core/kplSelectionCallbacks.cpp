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
    : _object(object), _lostClickIfDragged(lostClickIfDragged)
{
    _pixelTollerance = {25, 25};
    _pixelTollerance = kplGui3dSystem::pixelTollerance();
    _downThresholdTime = 0.5f;
}

void kplSelectionCallbacks::FingerChange()
{
    if (kplHIDManager::touchIDs()[0] == kplHIDManager::lastTouchIDs()[0]) return;
    _status &= ~kDragging;
    _v2pixelTolleranceInit = kplHIDManager::position();
    _v2pixelDelta = {};
}

void kplSelectionCallbacks::StartDrag(const kplSelectionManager::SelectionDataPtr& oData, bool suppress)
{
    _v2pixelDelta = kplHIDManager::position() - _v2pixelTolleranceInit;
    _dragStarted = false;
    if (std::fabs(_v2pixelDelta.x) >= _pixelTollerance.x || std::fabs(_v2pixelDelta.y) >= _pixelTollerance.y) {
        _dragStarted = true;
        _status |= kDragging;
        if (suppress) _status |= kSuppressed;
        _onDragStartCallback(oData);
    }
}

void kplSelectionCallbacks::Parse(const kplSelectionManager::SelectionDataPtr& oData, engine::SceneObject* oCurrent)
{
    ++_parsed;
    if (!oData) return;
    const E state = oData->eState;
    FingerChange();

    if (HasFlag(state, E::Down)) {
        engine::SceneObject* current = oCurrent;
        if (!current && oData->selectionManager) current = oData->selectionManager->kplCurrentObject();
        if (current && current == _object.get()) {
            _status |= kPressed;
            if (_focused.get() != current) {
                _focused = current;
                _onFocusCallback(oData);
            }
            if (!(_status & kDown)) {
                _dragStarted = false;
                _status &= ~(kDragging | kSuppressed);
                _v2pixelTolleranceInit = kplHIDManager::position();
                _v2pixelDelta = {};
                _startDownTime = Now();
                _downTime = 0;
                _onDownCallback(oData);
                _status |= kDown;
                _startDownTime = Now();
                _downTime = 0;
            }
        }
    } else if (HasFlag(state, E::Up)) {
        _status &= ~kDown;
        _status |= kReleased;
        if ((_status & kDragging) == kDragging) {
            _status &= ~kDragging;
            _onDragEndCallback(oData);
        }
        _v2pixelDelta = {};
        _downTime = Now() - _startDownTime;
        _onUpCallback(oData);
        engine::SceneObject* focused = _focused.get();
        if (focused && focused == oData->objectOver) {
            if (_status == 3) _status = 7;
        } else {
            _onLostClickCallback(oData);
        }
    } else if (HasFlag(state, E::LostFocus)) {
        _focused = nullptr;
        _onLostFocusCallback(oData);
    }

    if (HasFlag(state, E::Move)) {
        _onMoveCallback(oData);
        if ((_status & kDragging) != kDragging) StartDrag(oData, true);
        if ((_status & kDragging) == kDragging) _onDragCallback(oData);
    }

    if (_status == 7) {
        if (oData->objectOver) _onClickedCallback(oData);
        _dragStarted = false;
        _status = 0;
    } else if (_downTime >= _downThresholdTime && !(_status & kSuppressed) && _enableLongDown) {
        _status |= kSuppressed;
        _onLongDownCallback(oData);
    }
    _downTime = Now() - _startDownTime;
}

void kplSelectionCallbacks::ParseBroadcast(const kplSelectionManager::SelectionDataPtr& oData)
{
    ++_parsed;
    if (!oData) return;
    const E state = oData->eState;
    FingerChange();

    if (HasFlag(state, E::Down)) {
        _status |= kPressed;
        if (!(_status & kDown)) {
            _dragStarted = false;
            _status &= ~kDragging;
            _v2pixelTolleranceInit = kplHIDManager::position();
            _v2pixelDelta = {};
            _onDownCallback(oData);
            _status |= kDown;
        }
    } else if (HasFlag(state, E::Up)) {
        _status &= ~kDown;
        _status |= kReleased;
        if ((_status & kDragging) == kDragging) {
            _status &= ~kDragging;
            _onDragEndCallback(oData);
        }
        _v2pixelDelta = {};
        _onUpCallback(oData);
    }

    if (HasFlag(state, E::Move)) {
        _onMoveCallback(oData);
        if ((_status & kDragging) != kDragging) StartDrag(oData, false);
        if ((_status & kDragging) == kDragging) _onDragCallback(oData);
    }

    if (_status == 3) {
        if (_dragStarted && _lostClickIfDragged) _onLostClickCallback(oData);
        else _onClickedCallback(oData);
        _dragStarted = false;
        _status = 0;
    }
}
