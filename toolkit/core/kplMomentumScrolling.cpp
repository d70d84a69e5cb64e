#include "toolkit/core/kplMomentumScrolling.h"

#include "engine/Time.h"

#include <cmath>

void kplMomentumScrolling::Start(const engine::Vector3& amplitude) {
    Stop(0);
    m_amplitude = amplitude;
    for (int k = 0; k < 3; ++k)
        if (amplitude[k] != 0.0f && m_time[k] != 0.0f) m_state |= 1 << k;
}

bool kplMomentumScrolling::Update() { return Update(engine::Time::deltaTime()); }

bool kplMomentumScrolling::Update(float frameSeconds) {
    if (m_state == 0) return false;
    for (int k = 0; k < 3; ++k) {
        if (!(m_state & (1 << k))) continue;
        m_delta[k] += frameSeconds / m_time[k];
        float b = 1.0f - std::exp(-m_delta[k]);
        if (b >= 0.99f) {
            m_state &= ~(1 << k);
            b = 1.0f;
        }
        m_deltaPosition[k] = m_amplitude[k] * (1.0f - b);
    }
    return true;
}

void kplMomentumScrolling::Stop(int axe) {
    if (axe >= 1 && axe <= 3) {
        const int k = axe - 1;
        m_state &= ~(1 << k);
        m_amplitude[k] = 0;
        m_delta[k] = 0;
        m_deltaPosition[k] = 0;
        return;
    }
    m_state = 0;
    m_amplitude = engine::Vector3::zero();
    m_delta = engine::Vector3::zero();
    m_deltaPosition = engine::Vector3::zero();
}
