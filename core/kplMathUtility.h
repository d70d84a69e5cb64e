#pragma once
// kplMathUtility: stateless numeric helpers of the toolkit.

class kplMathUtility {
public:
    kplMathUtility() = delete;

    // (value - min) / (max - min), not clamped. An empty range (min == max) gives 0,
    // so a degenerate slider never yields an infinite or not-a-number position.
    static float NormalizedValueInRange(float value, float min, float max);
    static double NormalizedValueInRange(double value, double min, double max);
};
