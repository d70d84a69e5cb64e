/*
 * Holds the settings, the tracking state and the events of the camera control. An owner sets
 * speeds, limits and the point of interest, subscribes through the delegate accessors and feeds
 * selection records to Parse. Parse updates the distance, delta and action values that the getters
 * return. Start, end, tap, gesture and orbit are announced through delegates, while a zoom or pan
 * can be read from eAction(), deltaZoom() and deltaPan().
 */
#pragma once
// kplPerspectiveCameraManipulatorCallbacks: moves a perspective camera by the pointer
// events of one touch surface. One finger orbits the camera around the point of
// interest; two fingers either zoom towards and away from it or pan camera and point
// sideways, whichever of the pinch and pan tolerances is left first (zoom wins a
// tie). The distance to the point stays between minDistance and maxDistance; orbit
// and pan slow down to a fifth near the point.
#include "engine/Handle.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/render/Camera.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplPixelTolerance.h"
#include "toolkit/core/kplSelectionManager.h"

#include <string>

// Parse needs a record for each change of the touch count, because the count kept from the
// previous record is what tells a new touch from a running one.
class kplPerspectiveCameraManipulatorCallbacks {
public:
    // _computeGesture yields one of the four directions, never Unknown.
    enum class EDirection { Unknown = 0, Up = 1, Down = 2, Right = 3, Left = 4 };
    // Orbit is passed as the argument of the manipulate event; Gesture, Zoom and Pan are stored in
    // m_eAction.
    enum class EAction { Nothing = 0, Gesture = 1, Orbit = 2, Zoom = 3, Pan = 4 };

    using kplOnStartCallback = kpl::Delegate<void(kplPerspectiveCameraManipulatorCallbacks* sender)>;
    using kplOnEndCallback = kpl::Delegate<void(kplPerspectiveCameraManipulatorCallbacks* sender)>;
    using kplOnTapCallback = kpl::Delegate<void(kplPerspectiveCameraManipulatorCallbacks* sender, int count)>;
    using kplOnGestureCallback = kpl::Delegate<void(kplPerspectiveCameraManipulatorCallbacks* sender,
                                                    EDirection eDirection, engine::Vector2 direction)>;
    using kplOnManipulateCallback =
        kpl::Delegate<void(kplPerspectiveCameraManipulatorCallbacks* sender, EAction eAction)>;

    kplPerspectiveCameraManipulatorCallbacks(engine::SceneObject* oObj, engine::Camera* oCam);

    kplOnGestureCallback& onGestureCallback() { return m_onGestureCallback; }
    kplOnStartCallback& onStartCallback() { return m_onStartCallback; }
    kplOnEndCallback& onEndCallback() { return m_onEndCallback; }
    kplOnTapCallback& onTapCallback() { return m_onTapCallback; }
    kplOnManipulateCallback& onManipulateCallback() { return m_onManipulateCallback; }

    engine::SceneObject* gameObject() const { return m_object.get(); }
    engine::Camera* camera() const { return m_camera.get(); }
    engine::Vector3 interest() const { return m_interest; }
    // Does not move or turn the camera; the next drag measures its distance to the new point and
    // works around that.
    void set_interest(const engine::Vector3& v) { m_interest = v; }
    float horizontalSpeed() const { return m_horizontalSpeed; }
    void set_horizontalSpeed(float v) { m_horizontalSpeed = v; }
    float verticalSpeed() const { return m_verticalSpeed; }
    void set_verticalSpeed(float v) { m_verticalSpeed = v; }
    float zoomSpeed() const { return m_zoomSpeed; }
    void set_zoomSpeed(float v) { m_zoomSpeed = v; }
    float minDistance() const { return m_minDistance; }
    // The limits are enforced by a zoom step, so changing them leaves the camera where it is until
    // then.
    void set_minDistance(float v) { m_minDistance = v; }
    float maxDistance() const { return m_maxDistance; }
    void set_maxDistance(float v) { m_maxDistance = v; }
    float verticalPanSpeed() const { return m_verticalPanSpeed; }
    void set_verticalPanSpeed(float v) { m_verticalPanSpeed = v; }
    float horizontalPanSpeed() const { return m_horizontalPanSpeed; }
    void set_horizontalPanSpeed(float v) { m_horizontalPanSpeed = v; }
    // Result of the last _computeDistance, zero before the first; moving the camera from elsewhere
    // does not refresh it.
    float distance() const { return m_distance; }
    float deltaZoom() const { return m_deltaZoom; }
    engine::Vector2 deltaPan() const { return m_deltaPan; }
    engine::Vector2 deltaOrbit() const { return m_deltaOrbit; }
    EAction eAction() const { return m_eAction; }
    engine::Quaternion resetPoseRotation() const { return m_rotResetPose; }
    engine::Vector3 resetPosePosition() const { return m_posResetPose; }
    engine::Vector3 resetInterestPosePosition() const { return m_posInterestResetPose; }

    void Parse(const kplSelectionManager::SelectionDataPtr& oData);
    void StoreCurrentPose();
    void ResetPose();

    void _computeDistance();
    static EDirection _computeGesture(const engine::Vector2& direction);

    void onStart() { m_onStartCallback(this); }
    void onEnd() { m_onEndCallback(this); }
    void onTap(int count) { m_onTapCallback(this, count); }
    void onGesture(EDirection eDirection, const engine::Vector2& direction) {
        m_onGestureCallback(this, eDirection, direction);
    }
    void onOrbit() { m_onManipulateCallback(this, EAction::Orbit); }
    void onManipulate() {}
    void onZoom() {}
    void onPan() {}

private:
    void two_fingers();
    void one_finger();

    kplOnGestureCallback m_onGestureCallback;
    kplOnStartCallback m_onStartCallback;
    kplOnEndCallback m_onEndCallback;
    kplOnTapCallback m_onTapCallback;
    kplOnManipulateCallback m_onManipulateCallback;
    engine::Handle<engine::SceneObject> m_object;
    engine::Handle<engine::Camera> m_camera;
    engine::Vector3 m_interest;
    // Multiplies the share of the screen height moved, giving the angle about the camera's right
    // axis: 100 of 1000 pixels at 200 gives 20 at full factor.
    float m_horizontalSpeed = 200;
    // Multiplies the share of the screen width moved, giving the angle about Vector3::up().
    float m_verticalSpeed = 200;
    // Camera movement per pixel of separation change and per unit of distance, so zoom steps
    // shrink near the point.
    float m_zoomSpeed = 0.005f;
    float m_minDistance = 1;
    float m_maxDistance = 10;
    float m_distance = 0;
    // Slowdown factor, from 0.2 to 1 once computed; it scales orbit and pan but not zoom.
    float m_norDistance = 0;
    float m_deltaZoom = 0;
    engine::Vector2 m_deltaPan;
    engine::Vector2 m_deltaOrbit;
    // Scales the pan along x; m_horizontalPanSpeed scales it along y.
    float m_verticalPanSpeed = 10;
    float m_horizontalPanSpeed = 10;
    engine::Quaternion m_rotResetPose;
    engine::Vector3 m_posResetPose;
    engine::Vector3 m_posInterestResetPose;
    // Shared by both handlers: one_finger feeds it the pointer position, two_fingers the change of
    // separation. Each calls Init when its touch count begins, which discards the other's state.
    kplPixelTolerance m_pixelTolerance;
    kplPixelTolerance m_pixelTolerancePan;
    int m_lastTouchCount = 0;
    EAction m_eAction = EAction::Nothing;
    // Vector between the two touches, not a length: the starting value while the tolerance holds,
    // then that of the last zoom step.
    engine::Vector2 m_lastDeltaSize;
    // Midpoint of the two touches at the last pan step.
    engine::Vector2 m_lastDeltaPan;
};

std::string ToString(kplPerspectiveCameraManipulatorCallbacks::EDirection d);
std::string ToString(kplPerspectiveCameraManipulatorCallbacks::EAction a);
