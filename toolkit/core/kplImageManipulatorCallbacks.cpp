/*
 * Turns the current pointer into begin, step and stop reports for a drag or a zoom; the transform
 * itself is only read. Parse picks the gesture by pointer count, starts a new phase when that
 * count changes and holds back until a pixel tolerance is left. The first step after that stores
 * the begin pose and world points. Later steps are computed from these stored values, so rounding
 * does not build up from step to step.
 */
#include "toolkit/core/kplImageManipulatorCallbacks.h"

#include "engine/Transform.h"
#include "toolkit/core/kplPointerInput.h"

using engine::Vector2;
using engine::Vector3;

void kplImageManipulatorCallbacks::Init(engine::SceneObject* oObj) { m_transform = oObj; }

Vector3 kplImageManipulatorCallbacks::world_point(const Vector2& screen) const {
    const engine::Camera* cam = m_oCamera.get();
    if (!cam) return Vector3(screen.x, screen.y, 0);
    return cam->ScreenToWorldPoint({screen.x, screen.y, cam->nearClipPlane()});
}

void kplImageManipulatorCallbacks::Parse(const kplSelectionManager::SelectionDataPtr& oData) {
    if (!oData || oData->eState == kplSelectionManager::EState::LostFocus) return;
    const kplPointerInput p = kplPointerInput::Current();
    // A cleared m_bFirstUpdate means a begin was reported in this phase, so a tap that stayed
    // within the tolerance ends without a stop. The stop needs only stored values, hence its place
    // before the check of m_transform.
    if (p.touchCount == 0 && !m_bFirstUpdate) on_update_end_transform_by_mouse();
    m_oCamera = oData->camera;
    if (!m_transform) return;

    if (p.isTouch) {
        if (p.touchCount == 2) {
            // The midpoint catches a pan and the separation a pinch: touches at x 100 and 200 that
            // spread to 90 and 210 keep the midpoint at 150, while the separation goes from 100 to
            // 120.
            const Vector2 mid = (p.touch0 + p.touch1) * 0.5f;
            const Vector2 sep = p.touch1 - p.touch0;
            if (m_lastTouchCount != 2) {
                m_bFirstUpdate = true;
                m_pixelTolerance0.Init(mid);
                m_pixelTolerance1.Init(sep);
            }
            m_pixelTolerance0.Update(mid);
            m_pixelTolerance1.Update(sep);
            if (m_pixelTolerance0.toleranceExit() != 0 || m_pixelTolerance1.toleranceExit() != 0) {
                if (m_bFirstUpdate) {
                    m_bFirstUpdate = false;
                    on_begin_trasform(p.touch0, p.touch1);
                } else {
                    on_update_transform(p.touch0, p.touch1);
                }
            }
        } else if (p.touchCount == 1) {
            pointer_phase(1, p.position);
            move_steps(p.position);
        }
        // Three or more fingers report nothing but are still counted, so returning to one or two
        // starts a new phase there instead of jumping.
        m_lastTouchCount = p.touchCount;
        return;
    }

    const int count = p.touchCount + (p.rightButton ? 1 : 0);
    if (count == 1) {
        pointer_phase(1, p.position);
        move_steps(p.position);
    } else if (count == 2) {
        pointer_phase(2, p.position);
        if (m_pixelTolerance0.toleranceExit() != 0) {
            if (m_bFirstUpdate) {
                m_bFirstUpdate = false;
                on_begin_trasform_by_mouse(p.position);
            } else {
                on_update_transform_by_mouse(p.position);
            }
        }
    }
    m_lastTouchCount = count;
}

// Must run before move_steps, which tests the tolerance updated here. Both tolerances restart with
// a phase because isWorking reads both.
void kplImageManipulatorCallbacks::pointer_phase(int count, const Vector2& position) {
    if (m_lastTouchCount != count) {
        m_bFirstUpdate = true;
        m_pixelTolerance0.Init(position);
        m_pixelTolerance1.Init(position);
    }
    m_pixelTolerance0.Update(position);
}

void kplImageManipulatorCallbacks::move_steps(const Vector2& position) {
    if (m_pixelTolerance0.toleranceExit() == 0) return;
    if (m_bFirstUpdate) {
        m_bFirstUpdate = false;
        on_begin_move(position);
    } else {
        on_update_move(position);
    }
}

// The begin of a move or transform: the object's pose now. A stop before any step
// reports these begin values (never the zero values of no step, nor an earlier
// phase's last step).
void kplImageManipulatorCallbacks::take_begin() {
    engine::Transform& t = m_transform->transform();
    m_scale = t.localScale();
    m_rot = t.rotation();
    m_position = t.position();
    m_lastScale = m_scale;
    m_lastRotation = m_rot;
    m_lastPosition = m_position;
}

void kplImageManipulatorCallbacks::on_begin_move(const Vector2& position) {
    take_begin();
    // The grab offset: a pointer at x 5 on an object at x 3 gives 2, and a pointer at 9 later
    // proposes 7. It is taken once the tolerance is left, so the object does not jump by that
    // distance.
    m_v0 = world_point(position) - m_position;
    m_onStartMoveCallback(this, m_scale, m_rot, m_position);
}

void kplImageManipulatorCallbacks::on_update_move(const Vector2& position) {
    engine::Transform& t = m_transform->transform();
    m_lastScale = t.localScale();
    m_lastRotation = t.rotation();
    const Vector3 pos = world_point(position) - m_v0;
    m_lastPosition = pos;
    m_onMoveCallback(this, pos);
}

void kplImageManipulatorCallbacks::on_begin_trasform(const Vector2& p0, const Vector2& p1) {
    take_begin();
    m_v0 = world_point(p0);
    m_v1 = world_point(p1);
    m_vDelta = m_v1 - m_v0;
    m_vAverage = (m_v0 + m_v1) * 0.5f;
    m_onStartTransformCallback(this, m_scale, m_rot, m_position);
}

void kplImageManipulatorCallbacks::on_update_transform(const Vector2& p0, const Vector2& p1) {
    const Vector3 w0 = world_point(p0), w1 = world_point(p1);
    const Vector3 d = w1 - w0;
    const Vector3 mid = (w0 + w1) * 0.5f;
    const float begin = m_vDelta.magnitude();
    // Fingers that began on one point give no ratio: keep the begin scale.
    const float ratio = begin > 0 ? d.magnitude() / begin : 1.0f;
    const Vector3 scale = m_scale * ratio;
    // The offset from the begin midpoint scales too: fingers 2 apart that spread to 3 give a ratio
    // of 1.5, so an object at 4 around a midpoint staying at 2 goes to 2 + 2 * 1.5 = 5.
    const Vector3 position = mid + (m_position - m_vAverage) * ratio;
    m_lastScale = scale;
    m_lastRotation = m_rot;
    m_lastPosition = position;
    m_onTransformCallback(this, scale, m_rot, position);
}

void kplImageManipulatorCallbacks::on_begin_trasform_by_mouse(const Vector2& position) {
    take_begin();
    m_v0 = world_point(position);
    m_vDelta = m_position - m_v0;
    m_onStartTransformCallback(this, m_scale, m_rot, m_position);
}

void kplImageManipulatorCallbacks::on_update_transform_by_mouse(const Vector2& position) {
    const float s = Vector3::Dot(world_point(position) - m_v0, Vector3::up());
    // Moving up by 0.25 world units turns scale 2 into 1.5. The position below equals m_v0 +
    // m_vDelta * (1 - s), which keeps the begin point fixed.
    const Vector3 scale = m_scale + m_scale * (-s);
    const Vector3 pos = m_position + m_vDelta * (-s);
    m_lastScale = scale;
    m_lastRotation = m_rot;
    m_lastPosition = pos;
    m_onTransformCallback(this, scale, m_rot, pos);
}

void kplImageManipulatorCallbacks::on_update_end_transform_by_mouse() {
    // These are the values last proposed, which can differ from the object's pose where the owner
    // clamped them.
    m_onStopCallback(this, m_lastScale, m_lastRotation, m_lastPosition);
}
