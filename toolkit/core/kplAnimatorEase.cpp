/*
 * Computes eased values between two floats without keeping any state, with the curve picked by the
 * type argument.
 */
#include "toolkit/core/kplAnimatorEase.h"

#include <cmath>

float kplAnimatorEase::GetEaseDelta(EType eType, float start, float end, float value) {
    switch (eType) {
    case EType::OutLinear: return OutLinear(start, end, value);
    case EType::OutExpo: return OutExpo(start, end, value);
    }
    return 0.0f;
}

float kplAnimatorEase::OutExpo(float start, float end, float value) {
    // At value 1 the power is 2^-10, about 0.00098, so a run from 0 to 1 gives about 0.999 there
    // and not 1.
    return (end - start) * (1.0f - std::pow(2.0f, -10.0f * value)) + start;
}

float kplAnimatorEase::OutLinear(float start, float end, float value) {
    value = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    return start + (end - start) * value;
}

std::string ToString(kplAnimatorEase::EType type) {
    switch (type) {
    case kplAnimatorEase::EType::OutExpo: return "OutExpo";
    case kplAnimatorEase::EType::OutLinear: return "OutLinear";
    }
    return std::to_string(static_cast<int>(type));
}
