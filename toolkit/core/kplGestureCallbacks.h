#pragma once
// kplGestureCallbacks: watches one press from down to up and, when the pointer left the
// tolerance rectangle, reports the stroke as a swipe up, down, left or right (each
// direction covers the quarter of the plane within 45 degrees of its axis).
#include "engine/Handle.h"
#include "engine/Quaternion.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplPixelTolerance.h"
#include "toolkit/core/kplSelectionManager.h"

#include <string>
#include <vector>

class kplGestureCallbacks {
public:
    // Directions on the screen; up is towards the top edge.
    enum class EGesture { Unknown = 0, Up = 1, Down = 2, Right = 3, Left = 4 };
    using kplGestureOnGestureCallback = kpl::Delegate<void(kplGestureCallbacks* sender, EGesture eGesture)>;

    kplGestureOnGestureCallback& onGestureCallback() { return m_onGestureCallback; }
    // The stroke vector (last point minus first point, world units) of the last stroke.
    engine::Vector3 direction() const { return m_v3Direction; }
    float angleTolerance() const { return m_fAngleTolerance; }
    void set_angleTolerance(float degrees) { m_fAngleTolerance = degrees; }
    // Seconds spent moving outside the start area.
    float duration() const { return m_gestureDuration; }
    // Step indices where the stroke turned by at least angleTolerance.
    const std::vector<int>& corners() const { return m_aIndices; }

    void ParseBegin(const kplSelectionManager::SelectionDataPtr& oData);
    void ParseMove(const kplSelectionManager::SelectionDataPtr& oData);
    void ParseEnd(const kplSelectionManager::SelectionDataPtr& oData);
    // The current stroke is not reported.
    void Invalidate() { m_bInvalidate = true; }
    bool isInvalidated() const { return m_bInvalidate; }

    // The direction of a stroke vector (x right, y up).
    static EGesture Classify(const engine::Vector3& stroke);

private:
    engine::Vector3 pointer_in_world() const;
    void Clear();

    kplGestureOnGestureCallback m_onGestureCallback;
    engine::Vector3 m_v3Direction;
    float m_fAngleTolerance = 45;
    engine::Handle<engine::Camera> m_oCamera;
    kplPixelTolerance m_pixelTolerance;
    std::vector<engine::Vector3> m_aPositions;
    std::vector<engine::Vector3> m_aDirections;
    std::vector<engine::Quaternion> m_aRotation;
    std::vector<int> m_aIndices;
    float m_gestureDuration = 0;
    bool m_bInvalidate = false;
};

std::string ToString(kplGestureCallbacks::EGesture gesture);
