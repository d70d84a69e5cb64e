/*
 * Divides a value's distance from min by the range's length, in one template for float and double:
 * 5 in 0..20 gives 0.25.
 */
#include "core/kplMathUtility.h"

namespace {

template <class T>
T Normalized(T value, T min, T max) {
    T range = max - min;
    if (range == T(0)) return T(0);
    return (value - min) / range;
}

} // namespace

float kplMathUtility::NormalizedValueInRange(float value, float min, float max) {
    return Normalized(value, min, max);
}

double kplMathUtility::NormalizedValueInRange(double value, double min, double max) {
    return Normalized(value, min, max);
}
