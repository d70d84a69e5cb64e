#pragma once
// kplAnimatorEase: the ease functions of clips and animators.
#include <string>

class kplAnimatorEase {
public:
    enum class EType { OutExpo = 0, OutLinear = 1 };

    kplAnimatorEase() = delete;

    // OutLinear for 1, OutExpo for 0, 0 for any other type value.
    static float GetEaseDelta(EType eType, float start, float end, float value);
    // (end - start) * (1 - 2^(-10 value)) + start; `value` is not clamped.
    static float OutExpo(float start, float end, float value);
    // start + (end - start) * value, `value` clamped to [0, 1].
    static float OutLinear(float start, float end, float value);
};

std::string ToString(kplAnimatorEase::EType type);
