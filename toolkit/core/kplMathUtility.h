#pragma once
// kplMathUtility: stateless numeric, colour and text helpers of the GUI toolkit. The
// numeric rules that lower libraries share are kpl::MathRules (core); the members of
// the same names forward to them.
//
// process-wide: the one random generator behind every Create* member, because
// SetRandomSeed must repeat all of their sequences at once.
#include "core/MathRules.h"
#include "core/Value.h"
#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

class kplMathUtility {
public:
    using EOperands = kpl::MathRules::EOperands;

    kplMathUtility() = delete;

    // kpl::MathRules::SimpleLogic.
    static bool SimpleLogic(EOperands eOperand, const kpl::Value& val0, const kpl::Value& val1);
    // kpl::MathRules::RoundWithStep.
    static double RoundWithStep(double val, double step, int digits);
    // kpl::MathRules::NormalizedValueInRange.
    static float NormalizedValueInRange(float value, float min, float max);
    static double NormalizedValueInRange(double value, double min, double max);

    // Uniform in [min, max] (floats) or [min, max) (integers; min when the range is empty).
    static float CreateRandom(float min, float max);
    static int CreateRandom(int min, int max);
    // Each channel uniform in [0, 1]; alpha 1 with `bNoAlpha`.
    static engine::Color CreateRandomColor(bool bNoAlpha);
    // Seeds the generator behind every random member: the same seed gives the same
    // sequence of results again. Until the first call it is seeded from the system.
    static void SetRandomSeed(std::uint32_t seed);

    // `count` samples of sin(pi / (count / waves) * i).
    static std::vector<float> CreateWave(int count, int waves);

    // MD5 of the text's ASCII bytes (others become '?') as 32 upper-case hex digits.
    static std::string CalculateMD5Hash(const std::string& input);

    // Eight hex digits RRGGBBAA (shorter text counts from the right). Text that is not
    // hexadecimal, or has more than eight significant digits, raises kplException
    // InvalidArgument.
    static engine::Color ColorFromHex(const std::string& strColor);
    // Eight upper-case hex digits, r first.
    static std::string ColorToHex(const engine::Color32& color);
    // The packed form: red in the lowest byte.
    static engine::Color ColorFromUint32(std::uint32_t color);
    static std::uint32_t ColorUint32FromColor(const engine::Color32& color);
    // The colour of the first (from, to) pair of `ranges` holding `delta`, interpolated
    // between the pair's two colours; the last colour when no pair holds it.
    static engine::Color Gradient(const std::vector<engine::Color>& colors, const std::vector<float>& ranges,
                                  float delta);
    // The content's size shrunk (never enlarged) into the container, aspect kept.
    static engine::Vector3 LetterBox(const engine::Vector3& container, const engine::Vector3& content);
    static engine::Vector3 LetterBoxNormalized(const engine::Vector3& container, const engine::Vector3& content);
};
