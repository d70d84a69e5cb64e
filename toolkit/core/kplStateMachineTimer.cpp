/*
 * Steps a running timer; on reaching its duration it clamps the time and stops, still returning
 * true.
 */
#include "toolkit/core/kplStateMachineTimer.h"

#include "engine/Time.h"

bool kplStateMachineTimer::Update() { return Update(engine::Time::deltaTime()); }

bool kplStateMachineTimer::Update(float frameSeconds) {
    if (m_state == 0) return false;
    m_time += frameSeconds;
    if (m_time >= m_duration) {
        m_time = m_duration;
        m_state = 0;
    }
    return true;
}
