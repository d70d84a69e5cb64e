/*
 * Records the pointer path of one press and classifies it by its first and last points alone.
 * ParseBegin seeds the path, ParseMove extends it while the tolerance reports an exit, and
 * ParseEnd empties it and raises the callback. Positions, directions and rotations grow together,
 * one entry each per recorded move. The corner indices and the duration outlive ParseEnd and are
 * reset by the next ParseBegin.
 */
#include "toolkit/core/kplGestureCallbacks.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplHIDManager.h"

#include <cmath>

engine::Vector3 kplGestureCallbacks::pointer_in_world() const {
    const engine::Vector2 p = kplHIDManager::position();
    engine::Camera* cam = m_oCamera.get();
    if (!cam) return {p.x, p.y, 0};
    return cam->ScreenToWorldPoint({p.x, p.y, cam->nearClipPlane()});
}

void kplGestureCallbacks::Clear() {
    m_aPositions.clear();
    m_aDirections.clear();
    m_aRotation.clear();
}

void kplGestureCallbacks::ParseBegin(const kplSelectionManager::SelectionDataPtr& oData) {
    m_bInvalidate = false;
    m_gestureDuration = 0;
    m_oCamera = oData ? oData->camera : nullptr;
    m_v3Direction = {};
    Clear();
    m_aIndices.clear();
    m_aPositions.push_back(pointer_in_world());
    // Placeholders for the first point, which has no step before it; they keep the three lists
    // equally long.
    m_aDirections.push_back({});
    m_aRotation.push_back(engine::Quaternion::identity());
    m_pixelTolerance.Init(kplHIDManager::position());
}

void kplGestureCallbacks::ParseMove(const kplSelectionManager::SelectionDataPtr&) {
    if (m_aPositions.empty()) return; // no stroke started
    m_pixelTolerance.Update(kplHIDManager::position());
    // Until the tolerance reports an exit no point is added and the time is held at zero.
    if (m_pixelTolerance.toleranceExit() == 0) {
        m_gestureDuration = 0;
        return;
    }
    m_gestureDuration += engine::Time::deltaTime();
    const engine::Vector3 p = pointer_in_world();
    const engine::Vector3 step = p - m_aPositions.back();
    m_aPositions.push_back(p);
    m_aDirections.push_back(step);
    engine::Camera* cam = m_oCamera.get();
    const engine::Vector3 forward = cam ? cam->transform().forward() : engine::Vector3{0, 0, 1};
    const engine::Quaternion rot = engine::Quaternion::LookRotation(forward, step);
    // The size check skips the identity placeholder, so the first real step is never a corner.
    // With three entries and a turn of 50 degrees against a tolerance of 45, index 2 is stored,
    // the last entry before the turn.
    if (m_aRotation.size() > 1 && engine::Quaternion::Angle(rot, m_aRotation.back()) >= m_fAngleTolerance)
        m_aIndices.push_back(static_cast<int>(m_aRotation.size()) - 1);
    m_aRotation.push_back(rot);
}

// Turns the stroke by 45 degrees so that each direction fills one quarter of 0 to 2 pi. A stroke
// (1, 0) gives a and b both -0.785, hence theta pi/4 and Right; (0, 1) gives 7 pi/4 and Up. A full
// 2 pi lies past the last range and yields Unknown.
kplGestureCallbacks::EGesture kplGestureCallbacks::Classify(const engine::Vector3& stroke) {
    const engine::Vector3 n = stroke.normalized();
    const float a = n.x * -0.7853982f + n.y * 0.7853982f;
    const float b = n.x * -0.7853982f + n.y * -0.7853982f;
    const float theta = std::atan2(a, b) + 3.1415927f;
    if (theta >= 0 && theta < 1.570796f) return EGesture::Right;
    if (theta >= 1.570796f && theta < 3.141593f) return EGesture::Down;
    if (theta >= 3.141593f && theta < 4.712389f) return EGesture::Left;
    if (theta >= 4.712389f && theta < 6.283185f) return EGesture::Up;
    return EGesture::Unknown;
}

void kplGestureCallbacks::ParseEnd(const kplSelectionManager::SelectionDataPtr&) {
    const bool classify = m_pixelTolerance.toleranceExit() != 0 && m_aPositions.size() >= 2;
    // Has to be read before Clear empties the path.
    if (classify) m_v3Direction = m_aPositions.back() - m_aPositions.front();
    Clear();
    if (!classify) return;
    const EGesture g = Classify(m_v3Direction);
    // An invalidated stroke still updates direction(); only the callback is withheld.
    if (!m_bInvalidate) m_onGestureCallback(this, g);
}

std::string ToString(kplGestureCallbacks::EGesture gesture) {
    using E = kplGestureCallbacks::EGesture;
    switch (gesture) {
    case E::Unknown: return "Unknown";
    case E::Up: return "Up";
    case E::Down: return "Down";
    case E::Right: return "Right";
    case E::Left: return "Left";
    }
    return std::to_string(static_cast<int>(gesture));
}
