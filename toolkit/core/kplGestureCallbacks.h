#pragma once
// kplGestureCallbacks: recognises a swipe up, down, left or right over one press.
// Here: its event and entry points; the stroke classification builds on it.
#include "core/Delegate.h"
#include "toolkit/core/kplSelectionManager.h"

#include <string>

class kplGestureCallbacks {
public:
    // Directions on the screen; up is towards the top edge.
    enum class EGesture { Unknown = 0, Up = 1, Down = 2, Right = 3, Left = 4 };
    using kplGestureOnGestureCallback = kpl::Delegate<void(kplGestureCallbacks* sender, EGesture eGesture)>;

    kplGestureOnGestureCallback& onGestureCallback() { return m_onGestureCallback; }

    void ParseBegin(const kplSelectionManager::SelectionDataPtr& oData) { m_invalid = false; }
    void ParseMove(const kplSelectionManager::SelectionDataPtr& oData) {}
    void ParseEnd(const kplSelectionManager::SelectionDataPtr& oData) {}
    void Invalidate() { m_invalid = true; }
    bool isInvalidated() const { return m_invalid; }

private:
    kplGestureOnGestureCallback m_onGestureCallback;
    bool m_invalid = false;
};

std::string ToString(kplGestureCallbacks::EGesture gesture);
