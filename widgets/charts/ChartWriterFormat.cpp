/*
 * Turns numbers, texts and colours into the pieces a chart document is built from. Numbers end in
 * platform::FormatNumber: Num fixes the invariant culture, Num4 rounds and then hands over to Num,
 * and FormatComposite uses the culture its caller passes. Pair takes a value that is already text
 * and runs it through Escape. The only state kept between calls is the per-thread culture copy
 * behind CurrentWithDot.
 */
#include "widgets/charts/ChartWriterFormat.h"

#include "core/kplException.h"
#include "platform/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace ZUrereRodaza::libs::Charts::detail {

platform::Culture WithDotDecimal(const platform::Culture& culture) {
    platform::Culture copy = culture;
    // one character rather than the literal "." copied in, which g++ 12 mistakes for an
    // overlapping copy (a false -Wrestrict)
    copy.decimalSeparator.assign(1, '.');
    return copy;
}

// The reference names the same object on every call of a thread, and a call after a culture change
// overwrites it, so a caller that needs the old rules later must copy them.
const platform::Culture& CurrentWithDot() {
    // One copy per thread, refreshed when the thread's culture changed since the last call.
    thread_local const platform::Culture* source = nullptr;
    thread_local platform::Culture copy = platform::Culture::Invariant();
    const platform::Culture& current = platform::Culture::Current();
    if (source != &current) {
        copy = WithDotDecimal(current);
        source = &current;
    }
    return copy;
}

std::string Num(double value) { return platform::FormatNumber(value, "G15", platform::Culture::Invariant()); }

std::string Num4(double value) {
    if (!std::isfinite(value)) return Num(value);
    const double scaled = value * 10000.0;
    if (std::fabs(scaled) >= 9.0e15) return Num(value); // no decimals left to round
    // 0.123456 is scaled to 1234.56, rounded to 1235 and written as 0.1235; -0.00001 rounds to a
    // negative zero, which the next line replaces.
    double rounded = std::round(scaled) / 10000.0;
    if (rounded == 0.0) rounded = 0.0; // no "-0"
    return Num(rounded);
}

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, a byte from 0x80 up is negative and would pass the test for
        // control characters below; as unsigned it stays above 0x20 and UTF-8 text goes through
        // whole.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    return out;
}

// The key is written as it stands, so it must not contain quotes, backslashes or control
// characters.
std::string Pair(std::string_view key, std::string_view value) {
    std::string out = "\"";
    out += key;
    out += "\":\"";
    out += Escape(value);
    out += '"';
    return out;
}

std::string FormatComposite(std::string_view format, double value, const platform::Culture& culture) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out += '{';
                ++i;
                continue;
            }
            // The first closing brace ends the placeholder, so a number format inside it cannot
            // contain one.
            const std::size_t close = format.find('}', i);
            if (close == std::string_view::npos) throw platform::FormatError("Unclosed placeholder in a number format");
            const std::string_view inner = format.substr(i + 1, close - i - 1);
            const std::size_t colon = inner.find(':');
            // Without a colon the whole inner text is the index; "{0,5}" gives "0,5" and is
            // refused, as alignment is not supported.
            const std::string_view index = inner.substr(0, colon);
            if (index != "0") throw platform::FormatError("A number format names an argument other than 0");
            const std::string_view spec =
                colon == std::string_view::npos ? std::string_view{} : inner.substr(colon + 1);
            out += platform::FormatNumber(value, spec, culture);
            // The loop's increment then steps past the closing brace: "{{{0}}}" yields a brace,
            // the number and a brace.
            i = close;
        } else if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw platform::FormatError("Unopened placeholder in a number format");
        } else {
            out += c;
        }
    }
    return out;
}

void SplitColor(const std::string& rgba, std::string& color, std::string& alpha) {
    // The length is tested before either output is written. Digits are not checked, and characters
    // after the eighth are dropped.
    if (rgba.size() < 8)
        throw kpl::kplException(kpl::EError::OutOfRange, "A chart colour needs eight hexadecimal digits RRGGBBAA");
    color = rgba.substr(0, 6);
    alpha = rgba.substr(6, 2);
}

} // namespace ZUrereRodaza::libs::Charts::detail
