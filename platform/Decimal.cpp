/*
 * Reads numbers typed in a culture's style and writes numbers back as text. One scanner cuts the
 * text into a sign and two digit strings; Decimal::Parse folds these into an exact integer with a
 * scale, while TryParseNumber rebuilds them as a string for conversion to a double. On the way
 * out, Decimal::ToString lays out the mantissa with a fixed point, and FormatPlainNumber takes
 * rounded digits from snprintf and places the culture's separator itself.
 */
#include "platform/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool StartsWith(std::string_view text, std::size_t at, const std::string& symbol) {
    // An empty symbol must not match: as a separator it would advance the scan by zero characters
    // and loop forever.
    return !symbol.empty() && text.compare(at, symbol.size(), symbol) == 0;
}

// A number of the style, split into its sign and its digits.
struct Scanned {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
};

std::optional<Scanned> Scan(std::string_view text, const Culture& c) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    text = text.substr(begin, end - begin);

    Scanned out;
    bool signSeen = false;
    auto sign_at = [&](std::size_t at, std::size_t& length) {
        if (StartsWith(text, at, c.negativeSign)) {
            length = c.negativeSign.size();
            return -1;
        }
        if (StartsWith(text, at, c.positiveSign)) {
            length = c.positiveSign.size();
            return 1;
        }
        length = 0;
        return 0;
    };

    std::size_t i = 0;
    std::size_t length = 0;
    if (int s = sign_at(0, length)) {
        out.negative = s < 0;
        signSeen = true;
        i = length;
    }
    bool pointSeen = false;
    while (i < text.size()) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            (pointSeen ? out.fractionDigits : out.integerDigits) += ch;
            ++i;
        } else if (StartsWith(text, i, c.decimalSeparator) && !pointSeen) {
            pointSeen = true;
            i += c.decimalSeparator.size();
        } else if (StartsWith(text, i, c.groupSeparator) && !pointSeen && !out.integerDigits.empty()) {
            // Group positions are not checked, so with "," as separator "1,2,3" reads as 123; a
            // separator before the first digit ends the scan.
            i += c.groupSeparator.size();
        } else {
            break;
        }
    }
    if (out.integerDigits.empty() && out.fractionDigits.empty()) return std::nullopt;
    if (i < text.size()) {
        std::size_t j = i;
        while (j < text.size() && IsBlank(text[j])) ++j;
        int s = sign_at(j, length);
        // What follows the number may only be blanks and one sign that reaches the end of the
        // text, so "5 -" is -5 while "-5-" is refused.
        if (!s || signSeen || j + length != text.size()) return std::nullopt;
        out.negative = s < 0;
    }
    return out;
}

} // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text, const Culture& culture) {
    auto scanned = Scan(text, culture);
    if (!scanned) return std::nullopt;
    // Typed digits count, trailing zeros included: 29 fractional zeros are refused.
    if (static_cast<int>(scanned->fractionDigits.size()) > kMaxScale) return std::nullopt;
    Decimal d;
    for (char ch : scanned->integerDigits + scanned->fractionDigits) {
        // The mantissa is below 2^96 here, so ten times it plus a digit still fits in 128 bits and
        // the limit can be tested afterwards.
        const Mantissa next = d.m_mantissa * 10 + static_cast<Mantissa>(ch - '0');
        if (next > kMaxMantissa) return std::nullopt;
        d.m_mantissa = next;
    }
    d.m_negative = scanned->negative;
    d.m_scale = static_cast<int>(scanned->fractionDigits.size());
    return d;
}

std::string Decimal::ToString() const {
    std::string digits;
    Mantissa m = m_mantissa;
    do {
        // Digits come out lowest first; zeros are then added until one digit stands before the
        // point. Mantissa 5 with scale 2 goes "5", "500", reversed "005", then "0.05".
        digits += static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    } while (m != 0);
    while (static_cast<int>(digits.size()) <= m_scale) digits += '0';
    std::reverse(digits.begin(), digits.end());
    if (m_scale > 0) digits.insert(digits.size() - static_cast<std::size_t>(m_scale), ".");
    if (m_negative && m_mantissa != 0) digits.insert(0, "-");
    return digits;
}

bool TryParseNumber(std::string_view text, double& value, const Culture& culture) {
    value = 0;
    auto scanned = Scan(text, culture);
    if (!scanned) return false;
    // from_chars expects "." whatever the culture, so the text is rebuilt with it, and ".5"
    // becomes "0.5".
    std::string invariant = (scanned->integerDigits.empty() ? "0" : scanned->integerDigits) + "." +
                            (scanned->fractionDigits.empty() ? "0" : scanned->fractionDigits);
    double v = 0;
    const auto result = std::from_chars(invariant.data(), invariant.data() + invariant.size(), v);
    if (result.ec != std::errc()) return false;
    value = scanned->negative ? -v : v;
    return true;
}

std::string FormatPlainNumber(double value, int significantDigits, const Culture& culture) {
    if (std::isnan(value)) return culture.nanSymbol;
    if (std::isinf(value)) return value > 0 ? culture.positiveInfinitySymbol : culture.negativeInfinitySymbol;
    // Zero digits would pass precision -1, which snprintf treats as omitted and replaces by six.
    significantDigits = std::clamp(significantDigits, 1, 17);
    if (value == 0) return "0";
    // d.ddddde±x with the wanted significant digits, then laid out without exponent
    char buffer[64];
    // Rounding happens here, and a carry is already in the exponent: 9.99 to two digits gives
    // "1.0e+01".
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
    std::string s(buffer);
    const std::size_t e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] >= '0' && s[i] <= '9') digits += s[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out;
    if (exponent >= 0) {
        const std::size_t intLength = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intLength) {
            // Zeros fill the places below the kept digits: 1234 to two digits has digits "12" and
            // exponent 3, giving "1200".
            out = digits + std::string(intLength - digits.size(), '0');
        } else {
            out = digits.substr(0, intLength) + culture.decimalSeparator + digits.substr(intLength);
        }
    } else {
        // Exponent -1 needs no zero after the separator; exponent -3 needs two, so 0.0025 is "0",
        // separator, "00", "25".
        out = "0" + culture.decimalSeparator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    if (value < 0) out.insert(0, culture.negativeSign);
    return out;
}

} // namespace platform
