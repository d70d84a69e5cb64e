/*
 * Reads and changes the current world's clock values, turning its nanosecond counts into seconds.
 * Without a current world the getters fall back to fixed values: 0 for times and the frame count,
 * 1 for the scale and -1 for the target rate.
 */
#include "engine/Time.h"

#include <chrono>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {
const World::TimeState* State() { return World::hasCurrent() ? &World::current().time() : nullptr; }
constexpr double kNsToS = 1e-9;
} // namespace

float Time::deltaTime() {
    auto* t = State();
    return t ? static_cast<float>(t->deltaNs * kNsToS) : 0.0f;
}
float Time::unscaledDeltaTime() {
    auto* t = State();
    return t ? static_cast<float>(t->unscaledDeltaNs * kNsToS) : 0.0f;
}
// Float steps grow with the value, to about 0.03 s after 262,144 s; use the double form for long
// runs.
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
    auto* t = State();
    return t ? t->timeNs * kNsToS : 0.0;
}
float Time::unscaledTime() { return static_cast<float>(unscaledTimeAsDouble()); }
double Time::unscaledTimeAsDouble() {
    auto* t = State();
    return t ? t->unscaledTimeNs * kNsToS : 0.0;
}

float Time::realtimeSinceStart() {
    if (!World::hasCurrent()) return 0.0f;
    World& w = World::current();
    // Asks the clock itself, so the result can advance within a frame, unlike the stored times
    // above.
    const auto d = w.clock().Now() - w.time().created;
    return static_cast<float>(std::chrono::duration<double>(d).count());
}

std::int64_t Time::frameCount() {
    auto* t = State();
    return t ? t->frameCount : 0;
}

float Time::timeScale() {
    auto* t = State();
    return t ? static_cast<float>(t->timeScale) : 1.0f;
}

void Time::set_timeScale(float scale) {
    // The negated test catches NaN along with negatives, and isfinite catches infinity; 0 is
    // accepted.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Error("time scale must be zero or positive; ignored");
        return;
    }
    World::current().time().timeScale = scale;
}

int Time::targetFrameRate() {
    auto* t = State();
    return t ? t->targetFrameRate : -1;
}

// Values below 1 are stored as -1, so 0 and -5 read back as -1 and 60 stays 60.
void Time::set_targetFrameRate(int fps) { World::current().time().targetFrameRate = fps < 1 ? -1 : fps; }

} // namespace engine
