#pragma once
// Scalar helpers used by the engine's maths and by everything built on it.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float (denormal), used as a "practically zero" bound.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Abs(float v) { return std::fabs(v); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Tan(float v) { return std::tan(v); }
    static float Asin(float v) { return std::asin(v); }
    static float Acos(float v) { return std::acos(v); }
    static float Atan(float v) { return std::atan(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Exp(float v) { return std::exp(v); }
    static float Log(float v) { return std::log(v); }
    static float Log10(float v) { return std::log10(v); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    // Rounds to the nearest integer; halves go to the even neighbour.
    static float Round(float v) { return std::nearbyint(v); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v lies between a and b, clamped to 0..1 (0 when a == b).
    static float InverseLerp(float a, float b, float v);
    // True when the two values differ by less than a millionth of the larger one
    // (or by a tiny absolute amount near zero).
    static bool Approximately(float a, float b);
    static float MoveTowards(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    // Critically damped approach of `target`; `velocity` carries state between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    // v wrapped into [0, length).
    static float Repeat(float v, float length);
    // v bouncing between 0 and length.
    static float PingPong(float v, float length);
    // Shortest signed difference between two angles in degrees (-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    static int NextPowerOfTwo(int v);
};

} // namespace engine
