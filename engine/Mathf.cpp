/*
 * Holds the scalar helpers that need more than one expression or a guard. The interpolating ones
 * clamp their fraction with Clamp01. The periodic ones build on Repeat: PingPong folds a period of
 * twice the length, and the angle functions wrap to a full turn. Nothing is stored between calls,
 * so SmoothDamp keeps its state in the caller's velocity.
 */
#include "engine/Mathf.h"

#include <algorithm>

namespace engine {

float Mathf::InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

bool Mathf::Approximately(float a, float b) {
    // The absolute floor, about 9.5e-7, lets 0 and 1e-7 compare equal, which the relative bound
    // alone would refuse.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps omega finite for a zero or negative time.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; target moves with it, so the real one is kept in
    // originalTo.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Equal signs mean the step passed the target: going from 0 to 10, an output of 10.2 becomes
    // 10 and the motion stops.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = 0.0f;
    }
    return output;
}

float Mathf::Repeat(float v, float length) {
    if (length == 0.0f) return 0.0f;
    return Clamp(v - std::floor(v / length) * length, 0.0f, length);
}

float Mathf::PingPong(float v, float length) {
    if (length == 0.0f) return 0.0f;
    v = Repeat(v, length * 2.0f);
    // With length 3, v = 4 gives 3 - |4 - 3| = 2, already on the way back.
    return length - std::fabs(v - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 10 to 350 the difference 340 becomes -20, the short way round.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

int Mathf::NextPowerOfTwo(int v) {
    if (v <= 1) return 1;
    // Subtracting 1 keeps exact powers: 8 gives 7, then 8; 9 gives 8, fills to 15, then 16.
    unsigned u = static_cast<unsigned>(v - 1);
    u |= u >> 1;
    u |= u >> 2;
    u |= u >> 4;
    u |= u >> 8;
    u |= u >> 16;
    return static_cast<int>(u + 1);
}

} // namespace engine
