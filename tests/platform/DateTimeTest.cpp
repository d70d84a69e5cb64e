/*
 * Writes one sample moment in many patterns and cultures, reads texts back, and checks calendar
 * steps and the clock source. Most tests walk a table of cases and add the failing pattern,
 * culture or text to the message. Formatting is checked against fixed texts first; the parse test
 * then relies on it, comparing a parsed value by formatting it again. The invariant culture is
 * used wherever the result must not depend on language.
 */
#include "platform/DateTime.h"
#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

using platform::Culture;
using platform::DateTime;

namespace {
// Month, day, hour, minute and second are all single digits, so a pattern that pads (dd, HH)
// differs visibly from one that doesn't (d, H).
DateTime Sample() { return *DateTime::FromParts(2026, 3, 7, 9, 5, 3, 45); } // a Saturday
} // namespace

TEST(DateTime, CustomPatternsInTheInvariantCulture) {
    const Culture& inv = Culture::Invariant();
    struct Case {
        const char* format;
        const char* text;
    };
    // A letter alone is a standard pattern: "d" gives the whole short date, while "%d" forces the
    // custom meaning, the day 7. F drops trailing zeros where f keeps them, so 45 ms under FFFF is
    // .045 and not .0450.
    const Case cases[] = {
        {"dd/MM/yyyy HH:mm:ss", "07/03/2026 09:05:03"},
        {"MM/dd/yyyy HH:mm:ss", "03/07/2026 09:05:03"},
        {"ddMMyyHmmss", "07032690503"},
        {"yyyy-MM-dd", "2026-03-07"},
        {"dddd d MMMM yyyy", "Saturday 7 March 2026"},
        {"ddd, dd MMM", "Sat, 07 Mar"},
        {"h:mm tt", "9:05 AM"},
        {"HH:mm:ss.fff", "09:05:03.045"},
        {"HH:mm:ss.FFFF", "09:05:03.045"},
        {"ss.FFF", "03.045"},
        {"'Day' d", "Day 7"},
        {"%d", "7"},
        {"yy", "26"},
        {"d", "03/07/2026"},
        {"G", "03/07/2026 09:05:03"},
        {"t", "09:05"},
        {"s", "2026-03-07T09:05:03"},
        {"o", "2026-03-07T09:05:03.0450000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sample().ToString(c.format, inv), c.text) << c.format;
    // Hour 0 is written as 12 AM and hour 13 as 1 PM. With no milliseconds, FFF writes nothing and
    // the point before it goes too.
    auto midnight = *DateTime::FromParts(2026, 1, 1, 0, 0, 0);
    EXPECT_EQ(midnight.ToString("hh:mm tt", inv), "12:00 AM");
    EXPECT_EQ(midnight.AddHours(13).ToString("h tt", inv), "1 PM");
    EXPECT_EQ(midnight.ToString("HH:mm:ss.FFF", inv), "00:00:00");
}

TEST(DateTime, NamedCulturesTakeNamesAndSeparatorsFromIcu) {
    struct Case {
        const char* culture;
        const char* format;
        const char* text;
    };
    // Names beyond ASCII are spelled as UTF-8 bytes. The Chinese text is split into pieces because
    // a hex escape takes every hex digit after it: in one piece, \xB4 would swallow the 3 of the
    // month.
    const Case cases[] = {
        {"it-IT", "dddd d MMMM yyyy", "sabato 7 marzo 2026"},
        {"it-IT", "d", "07/03/2026"},
        {"de-DE", "dd/MM/yyyy", "07.03.2026"}, // '/' is the culture's date separator
        {"de-DE", "D", "Samstag, 7. M\xC3\xA4rz 2026"},
        {"en-US", "d", "3/7/2026"},
        {"en-US", "G", "3/7/2026 9:05:03 AM"},
        {"en-US", "D", "Saturday, March 7, 2026"},
        {"zh-CN", "D",
         "2026\xE5\xB9\xB4"
         "3\xE6\x9C\x88"
         "7\xE6\x97\xA5\xE6\x98\x9F\xE6\x9C\x9F\xE5\x85\xAD"},
        {"he-IL", "dddd", "\xD7\x99\xD7\x95\xD7\x9D \xD7\xA9\xD7\x91\xD7\xAA"},
        {"en-US", "o", "2026-03-07T09:05:03.0450000"}, // always invariant
    };
    for (const auto& c : cases) {
        const Culture* cu = Culture::Get(c.culture);
        ASSERT_TRUE(cu) << c.culture;
        EXPECT_EQ(Sample().ToString(c.format, *cu), c.text) << c.culture << " " << c.format;
    }
    const Culture* it = Culture::Get("it-IT");
    // Day names are indexed from Sunday as 0, so 6 is Saturday, "sab".
    EXPECT_EQ(it->shortestDayNames[1].empty(), false);
    EXPECT_EQ(it->abbreviatedDayNames[6], "sab");
}

TEST(DateTime, ParseExactReadsWhatFormatWrites) {
    const Culture& inv = Culture::Invariant();
    // Several of these patterns leave out the 45 ms, so the parsed value is compared through its
    // text and not with v itself.
    for (const char* f : {"dd/MM/yyyy HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "ddMMyyHmmss", "yyyy-MM-dd HH:mm:ss.fff",
                          "dddd d MMMM yyyy H:m:s.FFF", "o", "s", "ddd, dd MMM yyyy hh:mm:ss tt"}) {
        DateTime v = Sample();
        std::string text = v.ToString(f, inv);
        auto back = DateTime::ParseExact(text, f, inv);
        ASSERT_TRUE(back) << f << " " << text;
        EXPECT_EQ(back->ToString(f, inv), text);
        EXPECT_EQ(back->ToString("yyyy-MM-dd HH:mm:ss", inv), "2026-03-07 09:05:03") << f;
    }
    auto ms = DateTime::ParseExact("2026-03-07 09:05:03.045", "yyyy-MM-dd HH:mm:ss.fff", inv);
    ASSERT_TRUE(ms);
    EXPECT_EQ(ms->Millisecond(), 45);
    // a two-digit hour in the compact form
    auto late = DateTime::ParseExact("070326190503", "ddMMyyHmmss", inv);
    // No separator marks the end of the hour: H must take two digits here, but only the 9 from
    // 07032690503 in the loop above.
    ASSERT_TRUE(late);
    EXPECT_EQ(late->Hour(), 19);
    auto it = DateTime::ParseExact("sabato 7 marzo 2026", "dddd d MMMM yyyy", *Culture::Get("it-IT"));
    ASSERT_TRUE(it);
    EXPECT_EQ(it->Month(), 3);
    auto pm = DateTime::ParseExact("9:05 pm", "h:mm tt", inv);
    ASSERT_TRUE(pm);
    EXPECT_EQ(pm->Hour(), 21);
}

TEST(DateTime, ParseExactRejectsWhatDoesNotMatch) {
    const Culture& inv = Culture::Invariant();
    struct Case {
        const char* text;
        const char* format;
    };
    // Each text breaks one rule: a field out of range, a missing digit, a trailing space, a
    // missing part, or a weekday that contradicts the date.
    const Case cases[] = {
        {"31/02/2026 00:00:00", "dd/MM/yyyy HH:mm:ss"}, // no such day
        {"7/3/2026 9:05:03", "dd/MM/yyyy HH:mm:ss"},    // "dd" needs two digits
        {"07/03/2026 09:05:03 ", "dd/MM/yyyy HH:mm:ss"},
        {"07/03/2026", "dd/MM/yyyy HH:mm:ss"},
        {"2026-13-01", "yyyy-MM-dd"},
        {"Friday 7 March 2026", "dddd d MMMM yyyy"}, // 7 March 2026 is a Saturday
        {"13:00 PM", "h:mm tt"},
        {"", "yyyy"},
        {"24:00", "HH:mm"},
    };
    for (const auto& c : cases) EXPECT_FALSE(DateTime::ParseExact(c.text, c.format, inv)) << c.text;
}

TEST(DateTime, CalendarArithmetic) {
    auto d = *DateTime::FromParts(2024, 1, 31);
    // February 2024 has no 31st, so the day is cut to the month's last, the 29th.
    EXPECT_EQ(d.AddMonths(1).ToString("yyyy-MM-dd", Culture::Invariant()), "2024-02-29");
    // 2024 is a leap year, so 366 days make exactly one year.
    EXPECT_EQ(d.AddDays(366).ToString("yyyy-MM-dd", Culture::Invariant()), "2025-01-31");
    EXPECT_EQ(d.DayOfWeek(), 3); // Wednesday
    EXPECT_EQ(DateTime::FromUnixMs(0).ToString("yyyy-MM-dd HH:mm:ss", Culture::Invariant()), "1970-01-01 00:00:00");
    EXPECT_EQ(DateTime::FromUnixMs(86'400'000).ToUnixMs(), 86'400'000);
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));
    EXPECT_EQ(DateTime().Year(), 1);
    EXPECT_EQ(DateTime(DateTime::MaxTicks).Year(), 9999);
}

TEST(DateTime, NowReadsTheInjectedClock) {
    platform::FakeClock clock;
    clock.SetWall(std::chrono::sys_days{std::chrono::year{2030} / 6 / 15} + std::chrono::hours(12));
    DateTime utc = DateTime::UtcNow(clock);
    EXPECT_EQ(utc.ToString("yyyy-MM-dd HH:mm", Culture::Invariant()), "2030-06-15 12:00");
    EXPECT_EQ(utc.kind(), DateTime::Kind::Utc);
    // Now gives local time; turning it back must yield the same moment in whatever time zone the
    // test runs.
    EXPECT_EQ(DateTime::Now(clock).ToUniversalTime(), utc);
}
