#pragma once
// platform::DateTime: a calendar date and time of day (Gregorian, 0001-9999) in ticks of
// 100 ns, with the date format strings the server's texts and the app's settings use:
//   custom patterns: "dd/MM/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "ddMMyyHmmss",
//     "yyyy-MM-dd", "dddd d MMMM", "h:mm tt", "HH:mm:ss.fff", quoted 'literals', \x;
//     '/' and ':' stand for the culture's date and time separators;
//   standard formats: one letter of d D f F g G m M o O r R s t T u U y Y.
// Names of days and months come from the culture (the calling thread's by default).
#include "platform/Clock.h"
#include "platform/Culture.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    DateTime() = default; // 0001-01-01 00:00:00
    // Ticks are clamped to the representable range.
    explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified);
    // nullopt for a date or time that does not exist.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0, Kind kind = Kind::Unspecified);
    static DateTime FromUnixMs(std::int64_t ms, Kind kind = Kind::Utc);
    static DateTime FromSystemTime(std::chrono::system_clock::time_point t, bool local);

    // The local and UTC time now, read from `clock`.
    static DateTime Now(const IClock& clock = DefaultClock());
    static DateTime UtcNow(const IClock& clock = DefaultClock());

    std::int64_t Ticks() const { return m_ticks; }
    Kind kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((m_ticks / TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((m_ticks / TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((m_ticks / TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((m_ticks / TicksPerMillisecond) % 1000); }
    int DayOfWeek() const; // 0 Sunday .. 6 Saturday
    int DayOfYear() const;
    DateTime Date() const { return DateTime(m_ticks - m_ticks % TicksPerDay, m_kind); }
    std::int64_t TimeOfDayTicks() const { return m_ticks % TicksPerDay; }

    DateTime AddTicks(std::int64_t t) const { return DateTime(m_ticks + t, m_kind); }
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double s) const { return AddMilliseconds(s * 1000.0); }
    DateTime AddMinutes(double m) const { return AddMilliseconds(m * 60000.0); }
    DateTime AddHours(double h) const { return AddMilliseconds(h * 3600000.0); }
    DateTime AddDays(double d) const { return AddMilliseconds(d * 86400000.0); }
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Milliseconds since 1970-01-01 of the value read as UTC (Utc kind) or local time.
    std::int64_t ToUnixMs() const;
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Formats with a custom pattern or a standard format letter. An empty format is
    // "G". A format the platform rejects throws FormatError (NumberFormat.h).
    std::string ToString(std::string_view format = {}, const Culture& culture = Culture::Current()) const;

    // Reads a text that matches the format exactly (no blanks beyond those of the
    // format). A format without date fields gives today's date; missing year, month or
    // day fields default to this year, January and the first.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              const Culture& culture = Culture::Current());

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.m_ticks == b.m_ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.m_ticks <=> b.m_ticks; }

private:
    std::int64_t m_ticks = 0;
    Kind m_kind = Kind::Unspecified;
};

} // namespace platform
