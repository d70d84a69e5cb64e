#pragma once
// kplPerspectiveCameraManipulatorCallbacks: moves a perspective camera by the pointer
// events of one touch surface. One finger orbits the camera around the point of
// interest; two fingers either zoom towards and away from it or pan camera and point
// sideways, whichever of the pinch and pan tolerances is left first (zoom wins a
// tie). The distance to the point stays between minDistance and maxDistance; orbit
// and pan slow down to a fifth near the point.
#include "core/Delegate.h"
#include "engine/Handle.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/render/Camera.h"
#include "toolkit/core/kplPixelTolerance.h"
#include "toolkit/core/kplSelectionManager.h"

#include <string>

class kplPerspectiveCameraManipulatorCallbacks {
public:
    enum class EDirection { Unknown = 0, Up = 1, Down = 2, Right = 3, Left = 4 };
    enum class EAction { Nothing = 0, Gesture = 1, Orbit = 2, Zoom = 3, Pan = 4 };

    using kplOnStartCallback = kpl::Delegate<void(kplPerspectiveCameraManipulatorCallbacks* sender)>;
    using kplOnEndCallback = kpl::Delegate<void(kplPerspectiveCameraManipulatorCallbacks* sender)>;
    using kplOnTapCallback = kpl::Delegate<void(kplPerspectiveCameraManipulatorCallbacks* sender, int count)>;
    using kplOnGestureCallback = kpl::Delegate<void(kplPerspectiveCameraManipulatorCallbacks* sender,
                                                    EDirection eDirection, engine::Vector2 direction)>;
    using kplOnManipulateCallback =
        kpl::Delegate<void(kplPerspectiveCameraManipulatorCallbacks* sender, EAction eAction)>;

    kplPerspectiveCameraManipulatorCallbacks(engine::SceneObject* oObj, engine::Camera* oCam);

    kplOnGestureCallback& onGestureCallback() { return _onGestureCallback; }
    kplOnStartCallback& onStartCallback() { return _onStartCallback; }
    kplOnEndCallback& onEndCallback() { return _onEndCallback; }
    kplOnTapCallback& onTapCallback() { return _onTapCallback; }
    kplOnManipulateCallback& onManipulateCallback() { return _onManipulateCallback; }

    engine::SceneObject* gameObject() const { return _object.get(); }
    engine::Camera* camera() const { return _camera.get(); }
    engine::Vector3 interest() const { return _interest; }
    void set_interest(const engine::Vector3& v) { _interest = v; }
    float horizontalSpeed() const { return _horizontalSpeed; }
    void set_horizontalSpeed(float v) { _horizontalSpeed = v; }
    float verticalSpeed() const { return _verticalSpeed; }
    void set_verticalSpeed(float v) { _verticalSpeed = v; }
    float zoomSpeed() const { return _zoomSpeed; }
    void set_zoomSpeed(float v) { _zoomSpeed = v; }
    float minDistance() const { return _minDistance; }
    void set_minDistance(float v) { _minDistance = v; }
    float maxDistance() const { return _maxDistance; }
    void set_maxDistance(float v) { _maxDistance = v; }
    float verticalPanSpeed() const { return _verticalPanSpeed; }
    void set_verticalPanSpeed(float v) { _verticalPanSpeed = v; }
    float horizontalPanSpeed() const { return _horizontalPanSpeed; }
    void set_horizontalPanSpeed(float v) { _horizontalPanSpeed = v; }
    float distance() const { return _distance; }
    float deltaZoom() const { return _deltaZoom; }
    engine::Vector2 deltaPan() const { return _deltaPan; }
    engine::Vector2 deltaOrbit() const { return _deltaOrbit; }
    EAction eAction() const { return _eAction; }
    engine::Quaternion resetPoseRotation() const { return _rotResetPose; }
    engine::Vector3 resetPosePosition() const { return _posResetPose; }
    engine::Vector3 resetInterestPosePosition() const { return _posInterestResetPose; }

    void Parse(const kplSelectionManager::SelectionDataPtr& oData);
    void StoreCurrentPose();
    void ResetPose();

    void _computeDistance();
    static EDirection _computeGesture(const engine::Vector2& direction);

    void onStart() { _onStartCallback(this); }
    void onEnd() { _onEndCallback(this); }
    void onTap(int count) { _onTapCallback(this, count); }
    void onGesture(EDirection eDirection, const engine::Vector2& direction)
    {
        _onGestureCallback(this, eDirection, direction);
    }
    void onOrbit() { _onManipulateCallback(this, EAction::Orbit); }
    void onManipulate() {}
    void onZoom() {}
    void onPan() {}

private:
    void twoFingers();
    void oneFinger();

    kplOnGestureCallback _onGestureCallback;
    kplOnStartCallback _onStartCallback;
    kplOnEndCallback _onEndCallback;
    kplOnTapCallback _onTapCallback;
    kplOnManipulateCallback _onManipulateCallback;
    engine::Handle<engine::SceneObject> _object;
    engine::Handle<engine::Camera> _camera;
    engine::Vector3 _interest;
    float _horizontalSpeed = 200;
    float _verticalSpeed = 200;
    float _zoomSpeed = 0.005f;
    float _minDistance = 1;
    float _maxDistance = 10;
    float _distance = 0;
    float _norDistance = 0;
    float _deltaZoom = 0;
    engine::Vector2 _deltaPan;
    engine::Vector2 _deltaOrbit;
    float _verticalPanSpeed = 10;
    float _horizontalPanSpeed = 10;
    engine::Quaternion _rotResetPose;
    engine::Vector3 _posResetPose;
    engine::Vector3 _posInterestResetPose;
    kplPixelTolerance _pixelTolerance;
    kplPixelTolerance _pixelTolerancePan;
    int _lastTouchCount = 0;
    EAction _eAction = EAction::Nothing;
    engine::Vector2 _lastDeltaSize;
    engine::Vector2 _lastDeltaPan;
};

std::string ToString(kplPerspectiveCameraManipulatorCallbacks::EDirection d);
std::string ToString(kplPerspectiveCameraManipulatorCallbacks::EAction a);
