#pragma once
// kplManipulatorTolerance: the pixel tolerance the manipulators use: started at a
// point (with the GUI system's pixel tolerance as its range and the engine time),
// it is left once the x or the y distance of a fed point reaches the range, and it
// keeps how long that took.
#include "engine/Vector2.h"

class kplManipulatorTolerance {
public:
    void Init(const engine::Vector2& start);
    void Update(const engine::Vector2& pos);
    // 0 while inside; bit 1: left along x, bit 2: along y.
    int toleranceExit() const { return m_exit; }
    bool isLeft() const { return m_exit != 0; }
    // Seconds from the start to the exit.
    float toleranceExitTime() const { return m_exitTime; }
    engine::Vector2 pixelToleranceRange() const { return m_range; }
    void set_pixelToleranceRange(const engine::Vector2& range) { m_range = range; }

private:
    engine::Vector2 m_start;
    engine::Vector2 m_range{25, 25};
    int m_exit = 0;
    float m_startTime = 0;
    float m_exitTime = 0;
};
