#include "toolkit/core/kplPixelTolerance.h"

#include "engine/Time.h"
#include "toolkit/classic/kplGui3dSystem.h"

#include <cmath>

void kplPixelTolerance::Init(const engine::Vector2& vInitPosition) {
    _iToleranceExit = 0;
    _toleranceExitTime = engine::Time::time();
    _v2pixelToleranceInit = vInitPosition;
    _v2PixelToleranceRange = kplGui3dSystem::pixelTollerance();
}

void kplPixelTolerance::Update(const engine::Vector2& pos) {
    if (_iToleranceExit != 0) return;
    const float dx = pos.x - _v2pixelToleranceInit.x;
    const float dy = pos.y - _v2pixelToleranceInit.y;
    if (std::fabs(dx) >= _v2PixelToleranceRange.x) _iToleranceExit |= 1;
    if (std::fabs(dy) >= _v2PixelToleranceRange.y) _iToleranceExit |= 2;
    if (_iToleranceExit != 0) _toleranceExitTime = engine::Time::time() - _toleranceExitTime;
}
