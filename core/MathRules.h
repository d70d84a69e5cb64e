#pragma once
// kpl::MathRules: the numeric and comparison rules that libraries below the GUI toolkit
// use (the scene's interface-behaviour rules share its operands). The toolkit's
// kplMathUtility forwards its members of the same names here.
#include "core/Value.h"

#include <cstdint>
#include <string>

namespace kpl {

class MathRules {
public:
    // The comparison of SimpleLogic.
    enum class EOperands : std::int32_t { Equal = 0, EqualLower = 1, EqualGreather = 2, Lower = 3, Greather = 4 };

    MathRules() = delete;

    // Equal compares the text forms of both values (exactly); every other operand is
    // not implemented. Never raises: a failure is logged and gives false.
    static bool SimpleLogic(EOperands eOperand, const kpl::Value& val0, const kpl::Value& val1);

    // `val` snapped to the nearest multiple of `step` (half-way goes away from zero),
    // after rounding both to `digits` decimals (a negative count is 0; more than 15
    // raises kplException OutOfRange). A step of 0 gives 0.
    static double RoundWithStep(double val, double step, int digits);

    // (value - min) / (max - min), not clamped. An empty range (min == max) gives 0,
    // so a degenerate slider never yields an infinite or not-a-number position.
    static float NormalizedValueInRange(float value, float min, float max);
    static double NormalizedValueInRange(double value, double min, double max);
};

std::string ToString(MathRules::EOperands operand);

} // namespace kpl
