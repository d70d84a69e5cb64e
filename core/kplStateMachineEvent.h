#pragma once
// kplStateMachineEvent: an expiry counter that its owner advances by hand, for
// example with the frame time. Nothing fails.

class kplStateMachineEvent {
public:
    kplStateMachineEvent() = default;

    // Seconds after which the event counts as expired.
    float expirationTime() const { return m_expirationTime; }
    void set_expirationTime(float value) { m_expirationTime = value; }

    // Seconds counted so far.
    float currentTime() const { return m_currentTime; }

    // A switch for the owner; the class itself does not read it.
    bool enable() const { return m_enable; }
    void set_enable(bool value) { m_enable = value; }

    bool isExpired() const { return m_expirationTime <= m_currentTime; }

    void AddTime(float time) { m_currentTime += time; }
    void Reset() { m_currentTime = 0.0f; }

private:
    float m_expirationTime = 0.0f;
    float m_currentTime = 0.0f;
    bool m_enable = false;
};
