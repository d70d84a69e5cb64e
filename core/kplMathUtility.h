#pragma once
// kplMathUtility: stateless numeric, colour and text helpers of the toolkit.
//
// The class is declared once, here. The members that work on plain numbers and text
// are defined in core (core/kplMathUtility.cpp); the members that take or return the
// engine's colour and vector types are declared with those types forward-declared and
// are defined in the toolkit (toolkit/core/kplMathUtility.cpp), which links the engine.
// Callers of those members include toolkit/core/kplMathUtility.h, which brings the
// engine types along.
#include "core/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
struct Color;
struct Color32;
struct Vector3;
} // namespace engine

class kplMathUtility {
public:
    // The comparison of SimpleLogic.
    enum class EOperands { Equal = 0, EqualLower = 1, EqualGreather = 2, Lower = 3, Greather = 4 };

    kplMathUtility() = delete;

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

    // Uniform in [min, max] (floats) or [min, max) (integers; min when the range is empty).
    static float CreateRandom(float min, float max);
    static int CreateRandom(int min, int max);

    // `count` samples of sin(pi / (count / waves) * i).
    static std::vector<float> CreateWave(int count, int waves);

    // MD5 of the text's ASCII bytes (others become '?') as 32 upper-case hex digits.
    static std::string CalculateMD5Hash(const std::string& input);

    // --- engine types (defined in the toolkit) ---

    // Eight hex digits RRGGBBAA (shorter text counts from the right). Text that is not
    // hexadecimal, or has more than eight significant digits, raises kplException Format.
    static engine::Color ColorFromHex(const std::string& strColor);
    // Eight upper-case hex digits, r first.
    static std::string ColorToHex(const engine::Color32& color);
    // The packed form: red in the lowest byte.
    static engine::Color ColorFromUint32(std::uint32_t color);
    static std::uint32_t ColorUint32FromColor(const engine::Color32& color);
    static engine::Color CreateRandomColor(bool bNoAlpha);
    // The colour of the first (from, to) pair of `ranges` holding `delta`, interpolated
    // between the pair's two colours; the last colour when no pair holds it.
    static engine::Color Gradient(const std::vector<engine::Color>& colors, const std::vector<float>& ranges,
                                  float delta);
    // The content's size shrunk (never enlarged) into the container, aspect kept.
    static engine::Vector3 LetterBox(const engine::Vector3& container, const engine::Vector3& content);
    static engine::Vector3 LetterBoxNormalized(const engine::Vector3& container, const engine::Vector3& content);
};

std::string ToString(kplMathUtility::EOperands operand);
