/*
 * Compares each position with the starting point, one axis at a time, and freezes the result at
 * the first exit.
 */
#include "toolkit/core/kplPixelTolerance.h"

#include "engine/Time.h"
#include "toolkit/classic/kplGui3dSystem.h"

#include <cmath>

void kplPixelTolerance::Init(const engine::Vector2& vInitPosition) {
    m_iToleranceExit = 0;
    m_toleranceExitTime = engine::Time::time();
    m_v2pixelToleranceInit = vInitPosition;
    // Overwrites the range, so a custom one has to be set after Init.
    m_v2PixelToleranceRange = kplGui3dSystem::pixelTollerance();
}

void kplPixelTolerance::Update(const engine::Vector2& pos) {
    if (m_iToleranceExit != 0) return;
    const float dx = pos.x - m_v2pixelToleranceInit.x;
    const float dy = pos.y - m_v2pixelToleranceInit.y;
    if (std::fabs(dx) >= m_v2PixelToleranceRange.x) m_iToleranceExit |= 1;
    if (std::fabs(dy) >= m_v2PixelToleranceRange.y) m_iToleranceExit |= 2;
    // The start time turns into a duration here: a start at 12.0 and an exit at 12.5 leave 0.5.
    // The early return above keeps the subtraction from running twice.
    if (m_iToleranceExit != 0) m_toleranceExitTime = engine::Time::time() - m_toleranceExitTime;
}
