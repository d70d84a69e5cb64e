/*
 * Ties the controller to the component's life and moves the camera over several frames. The two
 * routines are started by the controller's gesture handlers and write to the camera's transform;
 * the return to the stored pose also moves the manipulator's interest point. They look up camera
 * and manipulator anew in each frame and skip the move when one is null, while their timing goes
 * on.
 */
#include "toolkit/core/kplGui3dPerspectiveCameraPro.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include <cmath>

using engine::Vector3;

namespace {

// Turns the direction of `from` towards `to` along the great circle and moves its
// length linearly, by t (0..1).
Vector3 SlerpVector(const Vector3& from, const Vector3& to, float t) {
    const float la = from.magnitude(), lb = to.magnitude();
    const float len = la + (lb - la) * t;
    // A vector of almost no length has no direction to turn from or to, so this case is blended in
    // a straight line.
    if (la < 1e-6f || lb < 1e-6f) return from + (to - from) * t;
    const engine::Quaternion turn = engine::Quaternion::FromToRotation(from, to);
    const engine::Quaternion part = engine::Quaternion::Slerp(engine::Quaternion(), turn, t);
    return (part * from).normalized() * len;
}

} // namespace

kplGui3dPerspectiveCameraPro::kplGui3dPerspectiveCameraPro()
    : m_controller(std::make_unique<kplGui3dPerspectiveCameraProController>()) {}

kplGui3dPerspectiveCameraPro::~kplGui3dPerspectiveCameraPro() = default;

void kplGui3dPerspectiveCameraPro::OnCreate() { m_controller->onAwake(this); }

void kplGui3dPerspectiveCameraPro::OnDestroy() { m_controller->onDestroy(); }

engine::Routine kplGui3dPerspectiveCameraPro::co_release_orbit(engine::Vector2 lastDeltaOrbit) {
    // A length of 20 gives a first step of at most 10 about either axis. At 0.99 a frame about 37
    // percent is left after 100 frames; the loop has no end of its own and runs until the routine
    // is stopped.
    if (lastDeltaOrbit.magnitude() > 20) lastDeltaOrbit = lastDeltaOrbit.normalized() * 20.0f;
    for (;;) {
        auto* m = m_controller->manipulatorCallbacks();
        engine::Camera* cam = m_controller->camera();
        if (m && cam) {
            engine::Transform& t = cam->transform();
            t.RotateAround(m->interest(), Vector3::up(), lastDeltaOrbit.x * 0.5f);
            t.RotateAround(m->interest(), t.right(), lastDeltaOrbit.y * 0.5f);
        }
        lastDeltaOrbit = lastDeltaOrbit * 0.99f;
        co_await engine::NextFrame{};
    }
}

engine::Routine kplGui3dPerspectiveCameraPro::co_reset_pose() {
    const float duration = 2;
    float t = 0;
    while (t < duration) {
        const float u = t / duration;
        auto* m = m_controller->manipulatorCallbacks();
        engine::Camera* cam = m_controller->camera();
        if (m && cam) {
            engine::Transform& tr = cam->transform();
            // Each step starts from the present pose, not from the one at the tap, so the growing
            // u pulls ever harder towards the target.
            tr.set_position(SlerpVector(tr.position(), m->resetPosePosition(), u));
            tr.set_rotation(engine::Quaternion::Slerp(tr.rotation(), m->resetPoseRotation(), u));
            m->set_interest(SlerpVector(m->interest(), m->resetInterestPosePosition(), u));
        }
        // t gains 2 a second, so the way to 2 takes about one second.
        t += engine::Time::deltaTime() * duration;
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}
