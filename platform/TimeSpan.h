#pragma once
// platform::TimeSpan: a signed length of time in ticks of 100 ns, with its constant text
// form [-][d.]hh:mm:ss[.fffffff] (the same in every culture) and the reader of that
// form and its shorter variants.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    static constexpr std::int64_t MaxDays = 10'675'199; // whole days that fit in 64-bit ticks

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}

    constexpr std::int64_t Ticks() const { return m_ticks; }
    // The parts of the length, each with the length's sign.
    constexpr std::int64_t Days() const { return m_ticks / TicksPerDay; }
    constexpr int Hours() const { return static_cast<int>((m_ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((m_ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((m_ticks / TicksPerSecond) % 60); }
    // The ticks below one second.
    constexpr std::int64_t Fraction() const { return m_ticks % TicksPerSecond; }

    // [-][d.]hh:mm:ss[.fffffff]: a minus sign when negative, whole days and a point only
    // when there are days, two digits each for hours, minutes and seconds, a point and
    // seven digits only when the fraction is not zero.
    std::string ToString() const;

    // Reads, with white space around, an optional minus sign and then either whole days
    // alone ("5") or [d.]h[h]:m[m][:s[s][.f]] with hours 0-23, minutes and seconds 0-59
    // and one to seven digits of fraction. None for anything else or a length beyond
    // the 64-bit range of ticks.
    static std::optional<TimeSpan> Parse(std::string_view text);

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr std::strong_ordering operator<=>(TimeSpan a, TimeSpan b) = default;

private:
    std::int64_t m_ticks = 0;
};

} // namespace platform
