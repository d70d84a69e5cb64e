/*
 * Converts between doubles and text independently of the locale, on top of std::from_chars and
 * std::to_chars. Parsing checks the syntax itself while building a cleaned copy, which from_chars
 * then converts; formatting takes the shortest digits from to_chars and lays them out anew. Both
 * are stateless, and the parser reads the special names and "-0" that the formatter writes.
 */
#include "platform/InvariantNumber.h"

#include "platform/StringCompare.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

bool ParseInvariantReal(std::string_view t, double& value, bool allowGroups) {
    // The result is zero from the start, so every false return leaves 0 in it.
    value = 0;
    if (t.empty()) return false;
    if (EqualsAsciiIgnoreCase(t, "NaN")) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (EqualsAsciiIgnoreCase(t, "Infinity") || EqualsAsciiIgnoreCase(t, "+Infinity")) {
        value = HUGE_VAL;
        return true;
    }
    if (EqualsAsciiIgnoreCase(t, "-Infinity")) {
        value = -HUGE_VAL;
        return true;
    }

    // Receives the number without a leading '+' and without group separators, neither of which
    // from_chars accepts.
    std::string clean;
    clean.reserve(t.size());
    std::size_t i = 0;
    bool neg = false;
    if (t[i] == '+' || t[i] == '-') {
        neg = t[i] == '-';
        ++i;
    }
    if (neg) clean += '-';
    std::size_t intDigits = 0, fracDigits = 0;
    // Tells overflow from underflow later on; the minimum value means that no digit other than
    // zero has been seen. "1,234.5" gives 3 and ".005" gives -3.
    long long firstNonZeroExp = std::numeric_limits<long long>::min(); // decimal exponent of the leading digit
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            clean += c;
            ++intDigits;
        } else if (c == ',' && allowGroups && intDigits > 0) {
            continue;
        } else
            break;
    }
    // leading digit position
    {
        std::size_t nz = 0;
        std::size_t start = neg ? 1 : 0;
        while (start + nz < clean.size() && clean[start + nz] == '0') ++nz;
        if (nz < intDigits) firstNonZeroExp = static_cast<long long>(intDigits - nz) - 1;
    }
    if (i < t.size() && t[i] == '.') {
        clean += '.';
        ++i;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            if (firstNonZeroExp == std::numeric_limits<long long>::min() && t[i] != '0')
                firstNonZeroExp = -static_cast<long long>(fracDigits) - 1;
            clean += t[i];
            ++fracDigits;
        }
    }
    if (intDigits + fracDigits == 0) return false;
    long long exp = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool eneg = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            eneg = t[i] == '-';
            ++i;
        }
        std::size_t ed = 0;
        // Digits stop counting once the exponent has nine significant ones, so it cannot overflow,
        // yet they are still consumed: "1e12345678901" is read with exponent 123456789.
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i, ++ed)
            if (exp < 100000000) exp = exp * 10 + (t[i] - '0');
        if (ed == 0) return false;
        if (eneg) exp = -exp;
        clean += 'e';
        clean += std::to_string(exp);
    }
    if (i != t.size()) return false;
    // Only zeros were seen, so the exponent does not matter: "0e999" is 0, and "-0" keeps its
    // sign.
    if (firstNonZeroExp == std::numeric_limits<long long>::min()) {
        value = neg ? -0.0 : 0.0;
        return true;
    }
    const char* b = clean.data();
    const char* e = clean.data() + clean.size();
    double d = 0;
    auto r = std::from_chars(b, e, d);
    // from_chars reports too large and too small with the same code, so the leading digit's
    // position decides. "0.001e400" has -3 + 400 > 0 and becomes infinity, while "1e-400" becomes
    // zero.
    if (r.ec == std::errc::result_out_of_range) {
        d = (firstNonZeroExp + exp > 0) ? HUGE_VAL : 0.0;
        if (neg) d = -d;
    } else if (r.ec != std::errc() || r.ptr != e) {
        return false;
    }
    value = d;
    return true;
}

std::string FormatRoundTrip(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Zero is handled apart, because the sign of negative zero shows only in signbit.
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that read back the same value, at
    // most 24 characters here, so the buffer always suffices. 1234.5 gives "1.2345e+03", which is
    // split into the digits "12345" and the exponent 3.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
    bool neg = sci[0] == '-';
    if (neg) sci.remove_prefix(1);
    auto epos = sci.find('e');
    std::string_view mant = sci.substr(0, epos);
    int exp = 0;
    std::string_view es = sci.substr(epos + 1);
    // from_chars takes a minus sign but no plus sign.
    if (!es.empty() && es[0] == '+') es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), exp);
    std::string digits;
    for (char c : mant)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = neg ? "-" : "";
    // scientific when the number has more integer places than max(digits, 15), or
    // starts at the fifth decimal place or later
    if (exp + 1 > std::max<int>(static_cast<int>(digits.size()), 15) || exp < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'E';
        out += exp < 0 ? '-' : '+';
        std::string e = std::to_string(exp < 0 ? -exp : exp);
        // The exponent has at least two digits: "1E-05", but "1E+100".
        if (e.size() < 2) e = '0' + e;
        out += e;
        return out;
    }
    if (exp >= 0) {
        // All digits lie before the decimal point and zeros fill the rest: "15" with exponent 3
        // gets 4 - 2 = 2 zeros and becomes "1500".
        if (static_cast<int>(digits.size()) <= exp + 1) {
            out += digits;
            out.append(static_cast<std::size_t>(exp + 1) - digits.size(), '0');
        } else {
            out += digits.substr(0, static_cast<std::size_t>(exp) + 1);
            out += '.';
            out += digits.substr(static_cast<std::size_t>(exp) + 1);
        }
    } else {
        out += "0.";
        // Exponent -4 puts three zeros after the point, so 0.0001 comes out as "0.0001".
        out.append(static_cast<std::size_t>(-exp - 1), '0');
        out += digits;
    }
    return out;
}

} // namespace platform
