#pragma once
// Frame time of the current world. Values change only at the start of a frame, so every
// step of one frame sees the same numbers. Seconds as float; the *AsDouble forms keep
// full precision over long runs.
#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds between the start of the previous frame and this one, times timeScale
    // (0 in the first frame).
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds from the first frame's start to this frame's start.
    static float time();
    static double timeAsDouble();
    // The same without the time scale.
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    // Real seconds since the world was made, read now (changes within a frame).
    static float realtimeSinceStart();
    // Frames begun so far (1 during the first frame).
    static std::int64_t frameCount();
    // Factor applied to scaled time (0 freezes it; negative values are refused).
    static float timeScale();
    static void set_timeScale(float scale);
    // Frames per second the application loop aims for; below 1 means unset (no pacing).
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
};

} // namespace engine
