#include "toolkit/core/kplMomentumScrolling.h"

#include "engine/Time.h"

#include <cmath>

void kplMomentumScrolling::Start(const engine::Vector3& amplitude) {
    Stop(0);
    _amplitude = amplitude;
    for (int k = 0; k < 3; ++k)
        if (amplitude[k] != 0.0f && _time[k] != 0.0f) _state |= 1 << k;
}

bool kplMomentumScrolling::Update() { return Update(engine::Time::deltaTime()); }

bool kplMomentumScrolling::Update(float frameSeconds) {
    if (_state == 0) return false;
    for (int k = 0; k < 3; ++k) {
        if (!(_state & (1 << k))) continue;
        _delta[k] += frameSeconds / _time[k];
        float b = 1.0f - std::exp(-_delta[k]);
        if (b >= 0.99f) {
            _state &= ~(1 << k);
            b = 1.0f;
        }
        _deltaPosition[k] = _amplitude[k] * (1.0f - b);
    }
    return true;
}

void kplMomentumScrolling::Stop(int axe) {
    if (axe >= 1 && axe <= 3) {
        const int k = axe - 1;
        _state &= ~(1 << k);
        _amplitude[k] = 0;
        _delta[k] = 0;
        _deltaPosition[k] = 0;
        return;
    }
    _state = 0;
    _amplitude = engine::Vector3::zero();
    _delta = engine::Vector3::zero();
    _deltaPosition = engine::Vector3::zero();
}
