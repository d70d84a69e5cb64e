#include "toolkit/core/kplPerspectiveCameraManipulatorCallbacks.h"

#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "toolkit/core/kplPointerInput.h"
#include "toolkit/core/kplSystem.h"

using engine::Vector2;
using engine::Vector3;
using Self = kplPerspectiveCameraManipulatorCallbacks;

kplPerspectiveCameraManipulatorCallbacks::kplPerspectiveCameraManipulatorCallbacks(engine::SceneObject* oObj,
                                                                                   engine::Camera* oCam)
    : _object(oObj), _camera(oCam)
{
}

void Self::StoreCurrentPose()
{
    engine::Camera* cam = _camera.get();
    if (!cam) return;
    _rotResetPose = cam->transform().rotation();
    _posResetPose = cam->transform().position();
    _posInterestResetPose = _interest;
}

void Self::ResetPose()
{
    engine::Camera* cam = _camera.get();
    if (!cam) return;
    cam->transform().set_rotation(_rotResetPose);
    cam->transform().set_position(_posResetPose);
    _interest = _posInterestResetPose;
}

void Self::_computeDistance()
{
    engine::Camera* cam = _camera.get();
    if (!cam) return;
    _distance = (cam->transform().position() - _interest).magnitude();
    const float range = _maxDistance - _minDistance;
    const float t = range > 0 ? engine::Mathf::Clamp01((_distance - _minDistance) / range) : 1.0f;
    _norDistance = engine::Mathf::Lerp(0.2f, 1.0f, t);
}

Self::EDirection Self::_computeGesture(const Vector2& direction)
{
    const std::pair<EDirection, Vector2> axes[] = {{EDirection::Up, {0, 1}},
                                                   {EDirection::Down, {0, -1}},
                                                   {EDirection::Right, {1, 0}},
                                                   {EDirection::Left, {-1, 0}}};
    EDirection best = EDirection::Up;
    float bestDot = Vector2::Dot(direction, axes[0].second);
    for (int i = 1; i < 4; ++i) {
        const float d = Vector2::Dot(direction, axes[i].second);
        if (d > bestDot) {
            bestDot = d;
            best = axes[i].first;
        }
    }
    return best;
}

void Self::Parse(const kplSelectionManager::SelectionDataPtr& oData)
{
    if (!oData) return;
    if (oData->eState == kplSelectionManager::EState::Up) onEnd();
    const kplPointerInput p = kplPointerInput::Current();
    engine::SceneObject* current = kplPointerInput::CurrentObject(oData->selectionManager, oData->objectOver);
    if (current && current == _object.get() && _camera) {
        if (p.touchCount == 2)
            twoFingers();
        else if (p.touchCount == 1)
            oneFinger();
    }
    _lastTouchCount = p.touchCount;
}

void Self::twoFingers()
{
    const kplPointerInput p = kplPointerInput::Current();
    engine::Transform& cam = _camera->transform();
    _computeDistance();
    const Vector2 mid = (p.touch0 + p.touch1) * 0.5f;
    const Vector2 sep = p.touch0 - p.touch1;
    if (_lastTouchCount != 2) {
        _eAction = EAction::Nothing;
        _lastDeltaPan = mid;
        _lastDeltaSize = sep;
        _pixelTolerance.Init({0, 0});
        _pixelTolerancePan.Init(mid);
    }
    switch (_eAction) {
    case EAction::Nothing:
        _pixelTolerance.Update(_lastDeltaSize - sep);
        _pixelTolerancePan.Update(mid);
        if (_pixelTolerance.toleranceExit() != 0) {
            _eAction = EAction::Zoom;
            _lastDeltaSize = sep;
        } else if (_pixelTolerancePan.toleranceExit() != 0) {
            _eAction = EAction::Pan;
            _lastDeltaPan = mid;
        }
        break;
    case EAction::Zoom: {
        _deltaZoom = _lastDeltaSize.magnitude() - sep.magnitude();
        if (_deltaZoom == 0) break;
        _lastDeltaSize = sep;
        const Vector3 forward = cam.forward();
        cam.set_localPosition(cam.localPosition() + forward * (_deltaZoom * _distance * -_zoomSpeed));
        _computeDistance();
        if (_distance < _minDistance) {
            cam.set_position(_interest - forward * _minDistance);
            _distance = _minDistance;
        } else if (_distance > _maxDistance) {
            cam.set_position(_interest - forward * _maxDistance);
            _computeDistance();
        }
        break;
    }
    case EAction::Pan: {
        _deltaPan = _lastDeltaPan - mid;
        if (_deltaPan.sqrMagnitude() < 1e-10f) break;
        _lastDeltaPan = mid;
        const int w = kpl::Stage::kplSystem::width(), h = kpl::Stage::kplSystem::height();
        if (w <= 0 || h <= 0) break;
        const Vector2 t(_deltaPan.x / static_cast<float>(w) * _verticalPanSpeed * _norDistance,
                        _deltaPan.y / static_cast<float>(h) * _horizontalPanSpeed * _norDistance);
        cam.Translate(t.x, t.y, 0, engine::ESpace::Self);
        _interest.x += t.x;
        _interest.y += t.y;
        break;
    }
    case EAction::Gesture:
    case EAction::Orbit: break;
    }
}

void Self::oneFinger()
{
    const kplPointerInput p = kplPointerInput::Current();
    if (_lastTouchCount != 1) {
        _lastDeltaSize = Vector2(0, 0);
        _deltaOrbit = Vector2(0, 0);
        _eAction = EAction::Nothing;
        _pixelTolerance.Init(p.position);
        onStart();
        onTap(p.tapCount);
    }
    _pixelTolerance.Update(p.position);
    if (_pixelTolerance.toleranceExit() == 0) return;
    if (_pixelTolerance.toleranceExitTime() <= 0) {
        if (_eAction != EAction::Gesture) {
            _eAction = EAction::Gesture;
            const Vector2 direction = p.deltaPosition.normalized();
            onGesture(_computeGesture(direction), direction);
        }
        return;
    }
    const int w = kpl::Stage::kplSystem::width(), h = kpl::Stage::kplSystem::height();
    if (w <= 0 || h <= 0) return;
    _computeDistance();
    _deltaOrbit.x = p.deltaPosition.x / static_cast<float>(w) * _verticalSpeed * _norDistance;
    _deltaOrbit.y = -(p.deltaPosition.y / static_cast<float>(h) * _horizontalSpeed * _norDistance);
    engine::Transform& cam = _camera->transform();
    cam.RotateAround(_interest, Vector3::up(), _deltaOrbit.x);
    cam.RotateAround(_interest, cam.right(), _deltaOrbit.y);
    onOrbit();
}

std::string ToString(Self::EDirection d)
{
    switch (d) {
    case Self::EDirection::Unknown: return "Unknown";
    case Self::EDirection::Up: return "Up";
    case Self::EDirection::Down: return "Down";
    case Self::EDirection::Right: return "Right";
    case Self::EDirection::Left: return "Left";
    }
    return std::to_string(static_cast<int>(d));
}

std::string ToString(Self::EAction a)
{
    switch (a) {
    case Self::EAction::Nothing: return "Nothing";
    case Self::EAction::Gesture: return "Gesture";
    case Self::EAction::Orbit: return "Orbit";
    case Self::EAction::Zoom: return "Zoom";
    case Self::EAction::Pan: return "Pan";
    }
    return std::to_string(static_cast<int>(a));
}
