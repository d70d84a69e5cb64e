#pragma once
// kplStateMachineTimer: a duration timer advanced once per frame with the frame time.

class kplStateMachineTimer {
public:
    kplStateMachineTimer() = default;

    float duration() const { return _duration; }
    void set_duration(float d) { _duration = d; }
    bool isActive() const { return _state == 1; }

    void Start() {
        _state = 1;
        _time = 0.0f;
    }
    void Stop() { _state = 0; }
    // Elapsed share of the duration, not clamped; 1 for a zero duration.
    float GetNormalizedTime() const { return _duration != 0.0f ? _time / _duration : 1.0f; }
    // Advances by the engine's frame time; true when the timer ran in this frame (its
    // last step included).
    bool Update();
    bool Update(float frameSeconds);

private:
    int _state = 0;
    float _time = 0.0f;
    float _duration = 0.0f;
};
