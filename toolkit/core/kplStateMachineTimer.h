#pragma once
// kplStateMachineTimer: a duration timer advanced once per frame with the frame time.

class kplStateMachineTimer {
public:
    kplStateMachineTimer() = default;

    float duration() const { return m_duration; }
    void set_duration(float d) { m_duration = d; }
    bool isActive() const { return m_state == 1; }

    void Start() {
        m_state = 1;
        m_time = 0.0f;
    }
    void Stop() { m_state = 0; }
    // Elapsed share of the duration, not clamped; 1 for a zero duration.
    float GetNormalizedTime() const { return m_duration != 0.0f ? m_time / m_duration : 1.0f; }
    // Advances by the engine's frame time; true when the timer ran in this frame (its
    // last step included).
    bool Update();
    bool Update(float frameSeconds);

private:
    int m_state = 0;
    float m_time = 0.0f;
    float m_duration = 0.0f;
};
