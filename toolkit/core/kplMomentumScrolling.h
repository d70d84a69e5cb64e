#pragma once
// kplMomentumScrolling: the inertia of a scrolling list. After a drag it gives, frame by
// frame, a displacement that starts at the drag's last step and decays as
// e^(-elapsed / time) per axis, stopping once that factor is 0.01 or less.
#include "engine/Vector3.h"

class kplMomentumScrolling {
public:
    kplMomentumScrolling() = default;

    bool isActive() const { return m_state != 0; }
    // Decay time per axis in seconds; 0 switches the axis off.
    engine::Vector3 time() const { return m_time; }
    void set_time(const engine::Vector3& t) { m_time = t; }
    // The displacement to apply in this frame.
    engine::Vector3 deltaPosition() const { return m_deltaPosition; }

    // Starts afresh from `amplitude` on each axis with a non-zero amplitude and time.
    void Start(const engine::Vector3& amplitude);
    // One frame of decay (with the engine's frame time); false when no axis was active.
    bool Update();
    // One frame of decay of `frameSeconds`.
    bool Update(float frameSeconds);
    // 1 stops x, 2 stops y, 3 stops z; any other value stops every axis.
    void Stop(int axe);

private:
    int m_state = 0;
    engine::Vector3 m_amplitude;
    engine::Vector3 m_time;
    engine::Vector3 m_delta;
    engine::Vector3 m_deltaPosition;
};
