/*
 * Runs the slide as a resumable sequence: Start takes the first step at once, and Update takes one
 * per call until Step returns false.
 */
#include "toolkit/core/kplAnimatorPosition.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include <limits>

bool kplAnimatorPosition::Step() {
    if (!m_coroutine.begun) {
        m_coroutine.begun = true;
        if (m_eType != kplAnimatorEase::EType::OutExpo) return false;
        m_delta = 0.0f;
    }
    // Tested before the advance, so the step that passes 1 is still applied: increments of 0.4
    // give 0.4, 0.8, 1.2, then the end.
    if (m_delta > 1.0f) return false;
    const float dt = engine::Time::deltaTime();
    m_delta += m_duration > 0.0f ? dt / m_duration : std::numeric_limits<float>::infinity();
    if (m_t) m_t->set_position(engine::Vector3::LerpUnclamped(_start, m_end, kplAnimatorEase::OutExpo(0, 1, m_delta)));
    m_onUpdateCallback(this);
    return true;
}

void kplAnimatorPosition::Start() {
    m_delta = 0.0f;
    m_coroutine = Sequence{true, false, false};
    if (!Step()) m_coroutine.ended = true;
    m_onStartCallback(this);
}

void kplAnimatorPosition::Stop() { m_coroutine = Sequence{}; }

void kplAnimatorPosition::Update() {
    if (!m_coroutine.held) return;
    const bool alive = !m_coroutine.ended && Step();
    if (alive) return;
    // Reset before the callback, so that a Start made inside it is not wiped.
    m_coroutine = Sequence{};
    m_onEndCallback(this);
}
