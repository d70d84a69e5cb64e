/*
 * Steers one camera from the pointer state that goes with each selection record. Parse is the
 * entry: it checks that the current object is the bound one and picks one_finger or two_fingers by
 * touch count. Both handlers detect a new touch by comparing with m_lastTouchCount, reset their
 * baselines then, and wait until a kplPixelTolerance is left before they move the camera.
 * _computeDistance must run before a movement, because it supplies the distance and the slowdown
 * factor that scale it.
 */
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
    : m_object(oObj), m_camera(oCam) {}

void Self::StoreCurrentPose() {
    engine::Camera* cam = m_camera.get();
    if (!cam) return;
    m_rotResetPose = cam->transform().rotation();
    m_posResetPose = cam->transform().position();
    m_posInterestResetPose = m_interest;
}

// Needs an earlier StoreCurrentPose; without one the members' initial values are applied. The
// distance is not measured again here, so distance() keeps its old value until the next
// _computeDistance.
void Self::ResetPose() {
    engine::Camera* cam = m_camera.get();
    if (!cam) return;
    cam->transform().set_rotation(m_rotResetPose);
    cam->transform().set_position(m_posResetPose);
    m_interest = m_posInterestResetPose;
}

void Self::_computeDistance() {
    engine::Camera* cam = m_camera.get();
    if (!cam) return;
    m_distance = (cam->transform().position() - m_interest).magnitude();
    const float range = m_maxDistance - m_minDistance;
    // With limits 1 and 10, a distance of 5.5 gives t = 0.5 and a factor of 0.6. Equal or reversed
    // limits give the full factor 1 and avoid a division by zero.
    const float t = range > 0 ? engine::Mathf::Clamp01((m_distance - m_minDistance) / range) : 1.0f;
    m_norDistance = engine::Mathf::Lerp(0.2f, 1.0f, t);
}

// Picks the axis with the largest dot product: (0.6, 0.8) scores 0.8 on Up and 0.6 on Right, so Up
// wins. The comparison is strict, so a tie keeps the earlier entry and a zero direction yields Up.
Self::EDirection Self::_computeGesture(const Vector2& direction) {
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

void Self::Parse(const kplSelectionManager::SelectionDataPtr& oData) {
    if (!oData) return;
    // Sent before the object check, so a release is reported whatever object is current.
    if (oData->eState == kplSelectionManager::EState::Up) onEnd();
    const kplPointerInput p = kplPointerInput::Current();
    engine::SceneObject* current = kplPointerInput::CurrentObject(oData->selectionManager, oData->objectOver);
    if (current && current == m_object.get() && m_camera) {
        if (p.touchCount == 2)
            two_fingers();
        else if (p.touchCount == 1)
            one_finger();
    }
    // Written last so that the handlers still see the previous record's count; it is updated even
    // when the object check fails.
    m_lastTouchCount = p.touchCount;
}

void Self::two_fingers() {
    const kplPointerInput p = kplPointerInput::Current();
    engine::Transform& cam = m_camera->transform();
    _computeDistance();
    const Vector2 mid = (p.touch0 + p.touch1) * 0.5f;
    const Vector2 sep = p.touch0 - p.touch1;
    if (m_lastTouchCount != 2) {
        m_eAction = EAction::Nothing;
        m_lastDeltaPan = mid;
        m_lastDeltaSize = sep;
        // This tolerance is fed the change of the finger separation, hence the zero origin; the
        // pan tolerance is fed the midpoint itself.
        m_pixelTolerance.Init({0, 0});
        m_pixelTolerancePan.Init(mid);
    }
    switch (m_eAction) {
    case EAction::Nothing:
        m_pixelTolerance.Update(m_lastDeltaSize - sep);
        m_pixelTolerancePan.Update(mid);
        if (m_pixelTolerance.toleranceExit() != 0) {
            m_eAction = EAction::Zoom;
            // Starting from the present separation keeps the movement spent on leaving the
            // tolerance out of the first zoom step.
            m_lastDeltaSize = sep;
        } else if (m_pixelTolerancePan.toleranceExit() != 0) {
            m_eAction = EAction::Pan;
            m_lastDeltaPan = mid;
        }
        break;
    case EAction::Zoom: {
        m_deltaZoom = m_lastDeltaSize.magnitude() - sep.magnitude();
        if (m_deltaZoom == 0) break;
        m_lastDeltaSize = sep;
        const Vector3 forward = cam.forward();
        // Spreading the fingers makes m_deltaZoom negative and the product positive, so the camera
        // moves forward. From 200 to 220 pixels at distance 5 and zoom speed 0.005 the step is -20
        // * 5 * -0.005 = 0.5.
        cam.set_localPosition(cam.localPosition() + forward * (m_deltaZoom * m_distance * -m_zoomSpeed));
        _computeDistance();
        if (m_distance < m_minDistance) {
            cam.set_position(m_interest - forward * m_minDistance);
            m_distance = m_minDistance;
        } else if (m_distance > m_maxDistance) {
            cam.set_position(m_interest - forward * m_maxDistance);
            _computeDistance();
        }
        break;
    }
    case EAction::Pan: {
        m_deltaPan = m_lastDeltaPan - mid;
        if (m_deltaPan.sqrMagnitude() < 1e-10f) break;
        m_lastDeltaPan = mid;
        const int w = kpl::Stage::kplSystem::width(), h = kpl::Stage::kplSystem::height();
        if (w <= 0 || h <= 0) break;
        // Fingers moving 100 pixels right on a screen 1000 wide give -0.1 * 10 * 1 = -1 at speed
        // 10 and full factor: the camera goes left, so the scene follows the fingers.
        const Vector2 t(m_deltaPan.x / static_cast<float>(w) * m_verticalPanSpeed * m_norDistance,
                        m_deltaPan.y / static_cast<float>(h) * m_horizontalPanSpeed * m_norDistance);
        cam.Translate(t.x, t.y, 0, engine::ESpace::Self);
        m_interest.x += t.x;
        m_interest.y += t.y;
        break;
    }
    case EAction::Gesture:
    case EAction::Orbit: break;
    }
}

void Self::one_finger() {
    const kplPointerInput p = kplPointerInput::Current();
    // Also true when one of two fingers lifts, so the start and tap events are sent then too and
    // the tolerance restarts at the current position.
    if (m_lastTouchCount != 1) {
        m_lastDeltaSize = Vector2(0, 0);
        m_deltaOrbit = Vector2(0, 0);
        m_eAction = EAction::Nothing;
        m_pixelTolerance.Init(p.position);
        onStart();
        onTap(p.tapCount);
    }
    m_pixelTolerance.Update(p.position);
    if (m_pixelTolerance.toleranceExit() == 0) return;
    if (m_pixelTolerance.toleranceExitTime() <= 0) {
        // m_eAction remembers that the gesture was reported, so it goes out once per touch.
        if (m_eAction != EAction::Gesture) {
            m_eAction = EAction::Gesture;
            const Vector2 direction = p.deltaPosition.normalized();
            onGesture(_computeGesture(direction), direction);
        }
        return;
    }
    const int w = kpl::Stage::kplSystem::width(), h = kpl::Stage::kplSystem::height();
    if (w <= 0 || h <= 0) return;
    _computeDistance();
    m_deltaOrbit.x = p.deltaPosition.x / static_cast<float>(w) * m_verticalSpeed * m_norDistance;
    m_deltaOrbit.y = -(p.deltaPosition.y / static_cast<float>(h) * m_horizontalSpeed * m_norDistance);
    engine::Transform& cam = m_camera->transform();
    cam.RotateAround(m_interest, Vector3::up(), m_deltaOrbit.x);
    // The right axis is read after the turn about the up axis, so the tilt uses the camera's new
    // orientation.
    cam.RotateAround(m_interest, cam.right(), m_deltaOrbit.y);
    onOrbit();
}

std::string ToString(Self::EDirection d) {
    switch (d) {
    case Self::EDirection::Unknown: return "Unknown";
    case Self::EDirection::Up: return "Up";
    case Self::EDirection::Down: return "Down";
    case Self::EDirection::Right: return "Right";
    case Self::EDirection::Left: return "Left";
    }
    // Reached by values outside the enumeration, which are printed as their number.
    return std::to_string(static_cast<int>(d));
}

std::string ToString(Self::EAction a) {
    switch (a) {
    case Self::EAction::Nothing: return "Nothing";
    case Self::EAction::Gesture: return "Gesture";
    case Self::EAction::Orbit: return "Orbit";
    case Self::EAction::Zoom: return "Zoom";
    case Self::EAction::Pan: return "Pan";
    }
    return std::to_string(static_cast<int>(a));
}
