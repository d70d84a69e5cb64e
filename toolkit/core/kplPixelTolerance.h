#pragma once
// kplPixelTolerance: tells when a pointer has left a rectangle around the point where it
// started, per axis, and how long that took.
#include "engine/Vector2.h"

class kplPixelTolerance {
public:
    kplPixelTolerance() = default;

    // Bit 1: left the range along x, bit 2: along y; 0 while inside.
    int toleranceExit() const { return m_iToleranceExit; }
    // At Init the engine time of the start; from the first exit on, the seconds from the
    // start to that exit.
    float toleranceExitTime() const { return m_toleranceExitTime; }
    // Half-width and half-height of the rectangle, in pixels.
    engine::Vector2 pixelToleranceRange() const { return m_v2PixelToleranceRange; }
    void set_pixelToleranceRange(const engine::Vector2& range) { m_v2PixelToleranceRange = range; }

    // Starts at `vInitPosition` with the GUI system's pixel tolerance as the range.
    void Init(const engine::Vector2& vInitPosition);
    // Records the first exit from the range; later calls change nothing until Init.
    void Update(const engine::Vector2& pos);

private:
    engine::Vector2 m_v2pixelToleranceInit;
    int m_iToleranceExit = 0;
    float m_toleranceExitTime = 0.0f;
    engine::Vector2 m_v2PixelToleranceRange{25, 25};
};
