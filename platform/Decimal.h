#pragma once
// platform::Decimal: a decimal number that keeps its scale as typed ("1.50" stays
// "1.50"): a sign, a mantissa of at most 96 bits and a scale of 0 to 28 fractional
// digits, value = (-1)^negative x mantissa / 10^scale.
//
// The number style of Parse and TryParseNumber: white space before and after, one sign
// ("-" or "+" of the culture) either leading or trailing, digits with the culture's
// group separators in the integer part, one decimal separator of the culture, at least
// one digit; no exponent, no currency, no parentheses. Parse refuses a number whose
// mantissa would exceed 2^96 - 1 or that has more than 28 fractional digits (nothing is
// rounded); TryParseNumber reads the same style as a double, without those limits.
#include "platform/Culture.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Decimal {
public:
    __extension__ using Mantissa = unsigned __int128;
    static constexpr int kMaxScale = 28;
    static constexpr Mantissa kMaxMantissa = (static_cast<Mantissa>(1) << 96) - 1;

    Decimal() = default;

    static std::optional<Decimal> Parse(std::string_view text, const Culture& culture);

    bool negative() const { return m_negative; }
    Mantissa mantissa() const { return m_mantissa; }
    int scale() const { return m_scale; }
    bool isZero() const { return m_mantissa == 0; }

    // Plain form with "." as decimal point: no group separators, every fractional digit
    // of the scale, "-" before a negative non-zero value ("0.00" for any zero).
    std::string ToString() const;

private:
    bool m_negative = false;
    Mantissa m_mantissa = 0;
    int m_scale = 0;
};

// The number style above as a double; false (value 0) when the text does not follow it.
bool TryParseNumber(std::string_view text, double& value, const Culture& culture);

// `value` in plain decimal form (never an exponent) with at most `significantDigits`
// significant digits (1 to 17), without trailing fractional zeros, "-" for negatives,
// the culture's decimal separator and no group separators: 1e-5 gives "0.00001", 1e15
// "1000000000000000", 21.5 "21.5". Not-a-number and infinities give the culture's
// symbols.
std::string FormatPlainNumber(double value, int significantDigits, const Culture& culture);

} // namespace platform
