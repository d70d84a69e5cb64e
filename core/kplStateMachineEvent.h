#pragma once
// kplStateMachineEvent: an expiry counter that its owner advances by hand, for
// example with the frame time. Nothing fails.

class kplStateMachineEvent {
public:
    kplStateMachineEvent() = default;

    // Seconds after which the event counts as expired.
    float expirationTime() const { return _expirationTime; }
    void set_expirationTime(float value) { _expirationTime = value; }

    // Seconds counted so far.
    float currentTime() const { return _currentTime; }

    // A switch for the owner; the class itself does not read it.
    bool enable() const { return _enable; }
    void set_enable(bool value) { _enable = value; }

    bool isExpired() const { return _expirationTime <= _currentTime; }

    void AddTime(float time) { _currentTime += time; }
    void Reset() { _currentTime = 0.0f; }

private:
    float _expirationTime = 0.0f;
    float _currentTime = 0.0f;
    bool _enable = false;
};
