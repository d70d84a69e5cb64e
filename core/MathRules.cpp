#include "core/MathRules.h"

#include "core/Console.h"
#include "core/kplException.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

template <class T>
T Normalized(T value, T min, T max) {
    T range = max - min;
    if (range == T(0)) return T(0);
    return (value - min) / range;
}

// Rounds to `digits` decimals, halves to the even neighbour.
double RoundDigits(double v, int digits) {
    if (digits == 0) return std::nearbyint(v);
    const double p = std::pow(10.0, digits);
    const double scaled = v * p;
    if (!std::isfinite(scaled)) return v;
    return std::nearbyint(scaled) / p;
}

// The text form of a boxed value; an absent value has none.
std::string TextOf(const kpl::Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                throw kpl::kplException(kpl::EError::InvalidPointer, "Value is missing");
            } else if constexpr (std::is_same_v<T, bool>) {
                return x ? "True" : "False";
            } else if constexpr (std::is_same_v<T, char16_t>) {
                std::string s;
                const auto c = static_cast<std::uint32_t>(x);
                if (c < 0x80)
                    s += static_cast<char>(c);
                else if (c < 0x800) {
                    s += static_cast<char>(0xC0 | (c >> 6));
                    s += static_cast<char>(0x80 | (c & 0x3F));
                } else {
                    s += static_cast<char>(0xE0 | (c >> 12));
                    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                    s += static_cast<char>(0x80 | (c & 0x3F));
                }
                return s;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return x;
            } else if constexpr (std::is_same_v<T, kpl::Bytes>) {
                return "System.Byte[]";
            } else if constexpr (std::is_floating_point_v<T>) {
                return kpl::Console::RealText(static_cast<double>(x));
            } else {
                return std::to_string(
                    static_cast<std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>>(x));
            }
        },
        v);
}

} // namespace

namespace kpl {

std::string ToString(MathRules::EOperands operand) {
    switch (operand) {
    case MathRules::EOperands::Equal: return "Equal";
    case MathRules::EOperands::EqualLower: return "EqualLower";
    case MathRules::EOperands::EqualGreather: return "EqualGreather";
    case MathRules::EOperands::Lower: return "Lower";
    case MathRules::EOperands::Greather: return "Greather";
    }
    return std::to_string(static_cast<std::int32_t>(operand));
}

bool MathRules::SimpleLogic(EOperands eOperand, const kpl::Value& val0, const kpl::Value& val1) {
    try {
        if (eOperand == EOperands::Equal) return TextOf(val0) == TextOf(val1);
        throw kpl::kplException(kpl::EError::NotImplemented, "Operand " + ToString(eOperand) + " not implemented");
    } catch (const kpl::kplException& e) {
        kpl::Console::WriteLine(e.ToString());
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    return false;
}

double MathRules::RoundWithStep(double val, double step, int digits) {
    if (digits < 0) digits = 0;
    if (digits > 15) throw kpl::kplException(kpl::EError::OutOfRange, "Rounding digits must be between 0 and 15");
    step = RoundDigits(step, digits);
    val = RoundDigits(val, digits);
    if (step == 0.0) return 0.0; // no multiple to snap to
    const double q = std::trunc(val / step);
    if (!(std::fabs(q) < 9.2e18)) return val; // no 64-bit multiple (or not a number)
    const auto n = static_cast<std::int64_t>(q);
    const double base = RoundDigits(step * static_cast<double>(n), digits);
    const double r = val - base;
    if (r >= 0) return r >= step * 0.5 ? base + step : base;
    return std::fabs(r) >= step * 0.5 ? base - step : base;
}

float MathRules::NormalizedValueInRange(float value, float min, float max) { return Normalized(value, min, max); }

double MathRules::NormalizedValueInRange(double value, double min, double max) { return Normalized(value, min, max); }

} // namespace kpl
