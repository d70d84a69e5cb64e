#include "platform/TimeSpan.h"

#include <limits>

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of at least one and at most `maxDigits` digits at `pos`.
bool ReadDigits(std::string_view s, std::size_t& pos, std::size_t maxDigits, std::int64_t& value,
                std::size_t* count = nullptr) {
    const std::size_t start = pos;
    value = 0;
    while (pos < s.size() && IsDigit(s[pos])) {
        if (pos - start == maxDigits) return false;
        value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    if (count) *count = pos - start;
    return pos > start;
}

void AppendTwo(std::string& out, int v) {
    out += static_cast<char>('0' + v / 10);
    out += static_cast<char>('0' + v % 10);
}

} // namespace

std::string TimeSpan::ToString() const {
    std::string out;
    // The magnitude in unsigned ticks, so that the most negative length has one too.
    std::uint64_t t = static_cast<std::uint64_t>(m_ticks);
    if (m_ticks < 0) {
        out += '-';
        t = ~t + 1;
    }
    const std::uint64_t days = t / TicksPerDay;
    t %= TicksPerDay;
    if (days > 0) {
        out += std::to_string(days);
        out += '.';
    }
    AppendTwo(out, static_cast<int>(t / TicksPerHour));
    out += ':';
    AppendTwo(out, static_cast<int>(t / TicksPerMinute % 60));
    out += ':';
    AppendTwo(out, static_cast<int>(t / TicksPerSecond % 60));
    const std::uint64_t fraction = t % TicksPerSecond;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        out += '.';
        out.append(7 - digits.size(), '0');
        out += digits;
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    const std::string_view s = text.substr(b, e - b);
    std::size_t pos = 0;
    const bool negative = pos < s.size() && s[pos] == '-';
    if (negative) ++pos;

    // Days have at most eight digits (MaxDays), hours and minutes one or two.
    std::int64_t first = 0;
    std::size_t firstDigits = 0;
    if (!ReadDigits(s, pos, 8, first, &firstDigits)) return std::nullopt;
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (pos == s.size()) {
        days = first;
    } else {
        if (s[pos] == '.') {
            days = first;
            ++pos;
            if (!ReadDigits(s, pos, 2, hours)) return std::nullopt;
        } else {
            if (firstDigits > 2) return std::nullopt;
            hours = first;
        }
        if (pos >= s.size() || s[pos] != ':') return std::nullopt;
        ++pos;
        if (!ReadDigits(s, pos, 2, minutes)) return std::nullopt;
        if (pos < s.size()) {
            if (s[pos] != ':') return std::nullopt;
            ++pos;
            if (!ReadDigits(s, pos, 2, seconds)) return std::nullopt;
            if (pos < s.size()) {
                if (s[pos] != '.') return std::nullopt;
                ++pos;
                std::size_t count = 0;
                if (!ReadDigits(s, pos, 7, fraction, &count)) return std::nullopt;
                for (std::size_t k = count; k < 7; ++k) fraction *= 10;
            }
        }
        if (pos != s.size() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    }
    if (days > MaxDays) return std::nullopt;
    // MaxDays whole days plus a day's time can pass the 64-bit range of ticks; the sum
    // stays below 2^63 plus one day, so it is added and compared unsigned.
    using U = std::uint64_t;
    const U ticks = static_cast<U>(days) * TicksPerDay + static_cast<U>(hours) * TicksPerHour +
                    static_cast<U>(minutes) * TicksPerMinute + static_cast<U>(seconds) * TicksPerSecond +
                    static_cast<U>(fraction);
    if (ticks > static_cast<U>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    const auto signedTicks = static_cast<std::int64_t>(ticks);
    return TimeSpan(negative ? -signedTicks : signedTicks);
}

} // namespace platform
