// The numeric and comparison rules of the core, which the toolkit's kplMathUtility
// forwards to.
#include "core/MathRules.h"

#include "core/kplException.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

using kpl::MathRules;

// The result is (value - first bound) / (second bound - first bound), for float and double alike.
TEST(MathRules, NormalizesIntoTheRangeAndGivesZeroForAnEmptyRange) {
    EXPECT_FLOAT_EQ(MathRules::NormalizedValueInRange(15.0f, 10.0f, 20.0f), 0.5f);
    EXPECT_FLOAT_EQ(MathRules::NormalizedValueInRange(25.0f, 10.0f, 20.0f), 1.5f); // not clamped
    // Reversed bounds use the same formula: (5 - 20) / (10 - 20) = 1.5.
    EXPECT_FLOAT_EQ(MathRules::NormalizedValueInRange(5.0f, 20.0f, 10.0f), 1.5f);
    // Equal bounds would divide by zero, so the result is exactly 0 whether or not the value
    // equals the bound.
    EXPECT_EQ(MathRules::NormalizedValueInRange(7.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(MathRules::NormalizedValueInRange(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_DOUBLE_EQ(MathRules::NormalizedValueInRange(-1.0, -2.0, 2.0), 0.25);
    EXPECT_EQ(MathRules::NormalizedValueInRange(1.0, 2.0, 2.0), 0.0);
}

// The value and the step are first rounded to the given digits, then the value is snapped to a
// multiple of the step. For 22.26 with step 0.5 and one digit: 22.3 / 0.5 = 44.6, which rounds to
// 45 and gives 22.5. A step of 0 gives 0 instead of a division by zero.
TEST(MathRules, RoundWithStepSnapsToTheNearestMultipleAndHalfWayGoesAwayFromZero) {
    struct Case {
        double val, step;
        int digits;
        double expected;
    } cases[] = {
        {22.26, 0.5, 1, 22.5},
        {-22.26, 0.5, 1, -22.5},
        {0.25, 0.5, 2, 0.5},
        {-0.25, 0.5, 2, -0.5},
        {0.24, 0.5, 2, 0.0},
        {-0.24, 0.5, 2, 0.0},
        {7, 0, 0, 0},
        {7.4, 0, 3, 0},
        {7, 2, -3, 8}, // a negative digit count is 0
        {22.7, 1, -1, 23},
        {10.04, 0.1, 1, 10.0},
        {1.05, 0.1, 2, 1.1},
        {100, 25, 0, 100},
        {112.4, 25, 0, 100},
        {112.6, 25, 0, 125},
        {112.5, 25, 0, 100}, // the value itself rounds half to even
                             // first: 112
        {3.0, 0.04, 1, 0},   // the step rounds to 0 at one decimal: 0
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MathRules::RoundWithStep(c.val, c.step, c.digits), c.expected)
            << c.val << " step " << c.step << " digits " << c.digits;
    // Sixteen digits are refused with an exception, unlike a negative count, which is accepted.
    EXPECT_THROW(MathRules::RoundWithStep(1, 1, 16), kpl::kplException);
    EXPECT_EQ(MathRules::RoundWithStep(1e300, 1e-10, 10), 1e300); // no 64-bit multiple: the value stays
}

// Equal compares the text forms of both operands, so an integer 1 matches "1" and true matches
// "True". The comparison is case-sensitive and not numeric: 1.5 does not match "1.50".
TEST(MathRules, SimpleLogicComparesTextFormsAndLogsWhatItCannotDo) {
    tavtest::LogCapture log;
    using E = MathRules::EOperands;
    EXPECT_TRUE(MathRules::SimpleLogic(E::Equal, std::int32_t{1}, std::string("1")));
    EXPECT_TRUE(MathRules::SimpleLogic(E::Equal, true, std::string("True")));
    EXPECT_FALSE(MathRules::SimpleLogic(E::Equal, std::string("a"), std::string("A")));
    EXPECT_FALSE(MathRules::SimpleLogic(E::Equal, 1.5, std::string("1.50")));
    // An ordinary mismatch is a valid answer and writes no log line.
    EXPECT_TRUE(log.Lines().empty());
    // The answer is false although 1 is lower than 2, so a caller can tell this from a real false
    // only by the log.
    EXPECT_FALSE(MathRules::SimpleLogic(E::Lower, std::int32_t{1}, std::int32_t{2}));
    EXPECT_TRUE(log.Contains("Operand Lower not implemented"));
    EXPECT_FALSE(MathRules::SimpleLogic(E::Equal, kpl::Value{}, std::string(""))); // a missing value
    // One line comes from the Lower operand and one from the missing value, which does not count
    // as equal to an empty text.
    EXPECT_EQ(log.Lines().size(), 2u);
}

// The expected texts keep the enumerators' own spelling, "Greather" included; a cast value without
// an enumerator gives its signed number.
TEST(MathRules, OperandsHaveTheirNamesAndUnnamedValuesTheirNumber) {
    using E = MathRules::EOperands;
    struct Case {
        E operand;
        const char* text;
    } cases[] = {{E::Equal, "Equal"},       {E::EqualLower, "EqualLower"}, {E::EqualGreather, "EqualGreather"},
                 {E::Lower, "Lower"},       {E::Greather, "Greather"},     {static_cast<E>(9), "9"},
                 {static_cast<E>(-1), "-1"}};
    for (const auto& c : cases) EXPECT_EQ(kpl::ToString(c.operand), c.text);
}
