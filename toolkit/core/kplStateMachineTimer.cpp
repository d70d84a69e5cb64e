#include "toolkit/core/kplStateMachineTimer.h"

#include "engine/Time.h"

bool kplStateMachineTimer::Update() { return Update(engine::Time::deltaTime()); }

bool kplStateMachineTimer::Update(float frameSeconds) {
    if (_state == 0) return false;
    _time += frameSeconds;
    if (_time >= _duration) {
        _time = _duration;
        _state = 0;
    }
    return true;
}
