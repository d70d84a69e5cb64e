/*
 * Fixes the exact text that numbers format to and parse from, in the invariant culture and in
 * named ones. Most tests are tables run through FormatNumber or the TryParse functions; formatting
 * signals a bad format by throwing, parsing signals bad text by returning false. The current
 * culture is state of each thread, and one test covers how a scope changes it. The round-trip
 * functions are checked by reading their text back. A randomised test compares standard formats
 * with equivalent custom patterns, so the two ways of rounding cannot drift apart.
 */
#include "platform/NumberFormat.h"
#include "platform/InvariantNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

using platform::Culture;
using platform::FormatNumber;

namespace {
// Get returns null for a culture it does not know, so this dereference relies on German data being
// present.
const Culture& De() { return *Culture::Get("de-DE"); }
} // namespace

TEST(NumberFormat, RealsInTheInvariantCultureAndInGerman) {
    struct Case {
        double v;
        const char* format;
        const char* invariant;
        const char* german;
    };
    // Some rows fix less obvious rules. -0.001 as F2 rounds to zero and loses its sign, while R
    // keeps -0. G changes to an exponent at 1E+15 and below 0.0001. A trailing comma in a pattern
    // divides by a thousand, so 1234567 becomes 1234.567 and shows as 1,235. With sections, -5
    // takes the second one, which supplies its own brackets and gets no minus. "#" shows no
    // needless zero, so 0.5 becomes ".5".
    const Case cases[] = {
        {1234.567, "N2", "1,234.57", "1.234,57"},
        {-1234.567, "N2", "-1,234.57", "-1.234,57"},
        {1234567.891, "N0", "1,234,568", "1.234.568"},
        {0.5, "N1", "0.5", "0,5"},
        {99.999, "N2", "100.00", "100,00"},
        {1234.5, "F3", "1234.500", "1234,500"},
        {0.125, "F2", "0.13", "0,13"}, // an exact midpoint rounds away from zero
        {2.675, "F2", "2.67", "2,67"}, // 2.675 is stored as 2.67499999...
        {2.5, "F0", "3", "3"},
        {-0.001, "F2", "0.00", "0,00"},
        {1.0 / 3, "G", "0.3333333333333333", "0,3333333333333333"},
        {1.0 / 3, "G7", "0.3333333", "0,3333333"},
        {123456789.0, "G7", "1.234568E+08", "1,234568E+08"},
        {123.456, "G15", "123.456", "123,456"},
        {0.1 + 0.2, "G15", "0.3", "0,3"},
        {0.1 + 0.2, "R", "0.30000000000000004", "0,30000000000000004"},
        {1e15, "G", "1E+15", "1E+15"},
        {1e-5, "G", "1E-05", "1E-05"},
        {0.0001, "G", "0.0001", "0,0001"},
        {-0.0, "R", "-0", "-0"},
        {12345.6789, "E", "1.234568E+004", "1,234568E+004"},
        {12345.6789, "e2", "1.23e+004", "1,23e+004"},
        {0.5, "P0", "50 %", "50 %"},
        {1234.5, "0.00", "1234.50", "1234,50"},
        {1234.5, "#,##0.0", "1,234.5", "1.234,5"},
        {5, "00", "05", "05"},
        {0.5, "#.##", ".5", ",5"},
        {-3.14159, "0.0 'kW'", "-3.1 kW", "-3,1 kW"},
        {-5, "#;(#);zero", "(5)", "(5)"},
        {0, "#;(#);zero", "zero", "zero"},
        {1234567, "#,##0,", "1,235", "1.235"},
        {12345, "0.0E+00", "1.2E+04", "1,2E+04"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.v, c.format, Culture::Invariant()), c.invariant) << c.format << " " << c.v;
        EXPECT_EQ(FormatNumber(c.v, c.format, De()), c.german) << c.format << " " << c.v;
    }
    EXPECT_EQ(FormatNumber(std::nan(""), "N2", Culture::Invariant()), "NaN");
    EXPECT_EQ(FormatNumber(HUGE_VAL, "", Culture::Invariant()), "Infinity");
    EXPECT_EQ(FormatNumber(-HUGE_VAL, "G", Culture::Invariant()), "-Infinity");
    // A float gets the shortest text that identifies it as a float; widened to double first, it
    // would show the digits of 0.10000000149011612.
    EXPECT_EQ(FormatNumber(0.1f, "", Culture::Invariant()), "0.1");
    // 2^24 + 1 has no float of its own, so the literal is already 16777216 before formatting
    // starts.
    EXPECT_EQ(FormatNumber(16777217.0f, "R", Culture::Invariant()), "16777216");
}

TEST(NumberFormat, IntegersHexAndPaddedDigits) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(FormatNumber(255, "X2", inv), "FF");
    EXPECT_EQ(FormatNumber(10, "x2", inv), "0a");
    EXPECT_EQ(FormatNumber(std::uint8_t{7}, "X2", inv), "07");
    EXPECT_EQ(FormatNumber(-1, "X", inv), "FFFFFFFF"); // two's complement of its own width
    // The width comes from the argument's type: eight bits give FF, where an int of the same value
    // gives FFFFFFFF.
    EXPECT_EQ(FormatNumber(std::int8_t{-1}, "X2", inv), "FF");
    EXPECT_EQ(FormatNumber(std::int64_t{-1}, "x", inv), "ffffffffffffffff");
    EXPECT_EQ(FormatNumber(7, "D2", inv), "07");
    // The sign does not count towards the three digits.
    EXPECT_EQ(FormatNumber(-7, "D3", inv), "-007");
    // The precision is a minimum, so longer numbers are never cut.
    EXPECT_EQ(FormatNumber(123, "D2", inv), "123");
    EXPECT_EQ(FormatNumber(1234567, "N0", De()), "1.234.567");
    EXPECT_EQ(FormatNumber(1234, "N2", inv), "1,234.00");
    EXPECT_EQ(FormatNumber(42, "", inv), "42");
    // The magnitude of this value does not fit in int64, so simply negating it would overflow.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "", inv), "-9223372036854775808");
    // Nine digits do not fit in three significant ones, so G turns to an exponent for integers
    // too.
    EXPECT_EQ(FormatNumber(123456789, "G3", inv), "1.23E+08");
    EXPECT_EQ(FormatNumber(5, "000", inv), "005");
    // D and X are for integers only; a real throws even though the format letter is known. Q is no
    // format at all and throws for integers as well.
    EXPECT_THROW(FormatNumber(1.5, "D2", inv), platform::FormatError);
    EXPECT_THROW(FormatNumber(1.5, "X2", inv), platform::FormatError);
    EXPECT_THROW(FormatNumber(1, "Q", inv), platform::FormatError);
}

TEST(NumberFormat, NamedCulturesUseIcuData) {
    const Culture* us = Culture::Get("en-US");
    // Names are matched without regard to case, and an underscore stands for the hyphen.
    const Culture* it = Culture::Get("it_it");
    const Culture* hi = Culture::Get("hi-IN");
    ASSERT_TRUE(us && it && hi);
    EXPECT_EQ(FormatNumber(-1234.5, "N2", *us), "-1,234.50");
    EXPECT_EQ(FormatNumber(1234.5, "N2", *it), "1.234,50");
    EXPECT_EQ(FormatNumber(1234567.0, "N0", *hi), "12,34,567"); // groups of 3 then 2
    // The percent pattern belongs to the culture: no space here, but "50 %" in the invariant one.
    EXPECT_EQ(FormatNumber(0.5, "P0", *us), "50%");
    EXPECT_EQ(Culture::Get("xx-YY"), nullptr);
    // The address comparison shows that the fallback, spelled in another case, yields the very
    // same Culture object and not a copy.
    EXPECT_EQ(&Culture::GetOr("xx-YY", "en-us"), us);
    EXPECT_EQ(Culture::Get(""), &Culture::Invariant());
}

TEST(NumberFormat, CurrentCultureIsPerThreadAndInvariantByDefault) {
    EXPECT_TRUE(Culture::Current().isInvariant());
    {
        // The scope changes the current culture for this thread until the block ends.
        platform::CultureScope scope(De());
        EXPECT_EQ(FormatNumber(1.5, "F1"), "1,5");
        std::string other;
        // The new thread starts with the invariant culture instead of inheriting the German one.
        // Joining before the comparison makes reading the string free of a race.
        std::thread([&] { other = FormatNumber(1.5, "F1"); }).join();
        EXPECT_EQ(other, "1.5");
    }
    EXPECT_EQ(FormatNumber(1.5, "F1"), "1.5");
}

TEST(NumberFormat, ParsingInACulture) {
    struct Case {
        const char* text;
        const char* culture;
        bool ok;
        double value;
    };
    // Group separators are skipped wherever they stand, so the German reading of "1.5" is 15.
    // French groups are accepted with U+202F as well as with an ordinary space. That literal is
    // split because the digits after \xAF would otherwise be read as part of the escape.
    const Case cases[] = {
        {"1,234.5", "", true, 1234.5},
        {" -2.5e3 ", "", true, -2500},
        {"1.234,5", "de-DE", true, 1234.5},
        {"1,5", "de-DE", true, 1.5},
        {"1.5", "de-DE", true, 15},
        {"12abc", "", false, 0},
        {"", "", false, 0},
        {"NaN", "", true, NAN},
        {"Infinity", "", true, HUGE_VAL},
        {"1\xE2\x80\xAF"
         "234,5",
         "fr-FR", true, 1234.5},
        {"1 234,5", "fr-FR", true, 1234.5},
    };
    for (const auto& c : cases) {
        // The start value differs from every expected one, so the rows with 0 also show that a
        // failed parse sets the result to zero.
        double v = -1;
        EXPECT_EQ(platform::TryParseDouble(c.text, v, *Culture::Get(c.culture)), c.ok) << c.text;
        // NaN is unequal to itself, so it needs its own check.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(v));
        else
            EXPECT_EQ(v, c.value) << c.text;
    }
    std::int32_t i32 = 0;
    EXPECT_TRUE(platform::TryParseInt32(" -42 ", i32));
    EXPECT_EQ(i32, -42);
    // One above the largest int32; the same digits with a minus are the smallest int32 and are
    // accepted.
    EXPECT_FALSE(platform::TryParseInt32("2147483648", i32));
    EXPECT_TRUE(platform::TryParseInt32("-2147483648", i32));
    EXPECT_FALSE(platform::TryParseInt32("4.5", i32));
    std::uint32_t u32 = 0;
    EXPECT_FALSE(platform::TryParseUInt32("-1", u32));
    EXPECT_TRUE(platform::TryParseUInt32("4294967295", u32));
    std::int64_t i64 = 0;
    EXPECT_TRUE(platform::TryParseInt64("-9223372036854775808", i64));
    EXPECT_EQ(i64, std::numeric_limits<std::int64_t>::min());
    // One above the largest int64, to be refused rather than wrapped or clamped.
    EXPECT_FALSE(platform::TryParseInt64("9223372036854775808", i64));
    std::uint64_t h = 0;
    EXPECT_TRUE(platform::TryParseHex("FF00aa", h));
    EXPECT_EQ(h, 0xFF00AAu);
    // No prefix is accepted, only hex digits.
    EXPECT_FALSE(platform::TryParseHex("#FF", h));
    // Seventeen hex digits need 68 bits, more than the 64 of the result.
    EXPECT_FALSE(platform::TryParseHex("12345678901234567", h));
}

TEST(InvariantNumber, RoundTripTextReadsBack) {
    // The values reach from 5e-324, the smallest positive double, to 1e300. The comparison is
    // exact, so losing even the last bit fails.
    for (double v : {0.1, 1.0 / 3, 123456.789, 1e300, 5e-324, -2.5, 1e15, 123456789012345680.0, 1e-7}) {
        std::string s = platform::FormatRoundTrip(v);
        double back = 0;
        ASSERT_TRUE(platform::ParseInvariantReal(s, back)) << s;
        EXPECT_EQ(back, v) << s;
    }
    EXPECT_EQ(platform::FormatRoundTrip(5.0), "5");
    // Exponents are written with a sign and at least two digits. Small values change over between
    // 0.0001, which stays plain, and 0.00001, which becomes 1E-05.
    EXPECT_EQ(platform::FormatRoundTrip(1e20), "1E+20");
    EXPECT_EQ(platform::FormatRoundTrip(1.5e-6), "1.5E-06");
    EXPECT_EQ(platform::FormatRoundTrip(0.00001), "1E-05");
    EXPECT_EQ(platform::FormatRoundTrip(0.0001), "0.0001");
    // the "R" format is the same text
    for (double v : {0.1, 1e20, -3.75, 1e-7})
        EXPECT_EQ(FormatNumber(v, "R", Culture::Invariant()), platform::FormatRoundTrip(v));
}

// The standard formats take a fast path; the custom formats always work on the exact
// decimal expansion. Both must round the same, midpoints included.
TEST(NumberFormat, StandardAndCustomFormatsRoundAlike) {
    const Culture& inv = Culture::Invariant();
    // The fixed seed repeats the same sequence on each run, so a failing value can be found again.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mant(-1000.0, 1000.0);
    std::uniform_int_distribution<int> exp(-12, 12);
    for (int i = 0; i < 3000; ++i) {
        double v = mant(rng) * std::pow(10.0, exp(rng));
        // Three decimals plus 0.0005 lands close to halfway for F3, where the stored binary value
        // falls slightly to one side.
        if (i % 3 == 0) v = std::round(v * 1000.0) / 1000.0 + 0.0005;                 // near midpoints
        // Multiples of one eighth are exact in binary, and endings such as .125 are true midpoints
        // for two decimals. The product stays below about 8e15, so the cast to long long cannot
        // overflow.
        if (i % 7 == 0) v = static_cast<double>(static_cast<long long>(v * 8)) / 8.0; // exact midpoints
        ASSERT_EQ(FormatNumber(v, "F2", inv), FormatNumber(v, "0.00", inv)) << v;
        ASSERT_EQ(FormatNumber(v, "F3", inv), FormatNumber(v, "0.000", inv)) << v;
        ASSERT_EQ(FormatNumber(v, "N1", inv), FormatNumber(v, "#,##0.0", inv)) << v;
        // Each pair asks for the same digits in both notations, so any difference comes from
        // rounding or layout.
        ASSERT_EQ(FormatNumber(v, "E3", inv), FormatNumber(v, "0.000E+000", inv)) << v;
    }
}

// A section's exponent letter and its zeros are one piece: the zeros are never also taken
// for digit placeholders, in the zero section either, where the exponent of zero is shown
// in that section's own form.
TEST(NumberFormat, ExponentsInCustomSectionsAreNeverDigitPlaceholders) {
    const std::string twentyZeros(20, '0');
    struct Case {
        double v;
        std::string format;
        const Culture& culture;
        std::string expected;
    };
    // In the first row the second section divides -7 by a thousand, which rounds to zero, so the
    // zero section is used instead. An empty second section leaves the third in charge of zero.
    // "#.##" shows nothing at all for zero. In the last row the quoted e0 is plain text, and only
    // the unquoted one becomes the exponent e3.
    const Case cases[] = {
        {-7, ";0,;e000000000000000000", De(), "e000000000000000000"},
        {0, "0;0;e" + twentyZeros, Culture::Invariant(), "e" + twentyZeros},
        {0, "0;0;e0", Culture::Invariant(), "e0"},
        {0, "0.0E+00;;0.0e+000", Culture::Invariant(), "0.0e+000"},
        {0, "#,##0.00;-#,##0.00;0.00", De(), "0,00"},
        {0, "0.00;-0.00;#.##", Culture::Invariant(), ""},
        {0, "0.0E+00;;zero", Culture::Invariant(), "zero"},
        {1234, "0.0e0 'e0'", Culture::Invariant(), "1.2e3 e0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.v, c.format, c.culture), c.expected) << c.format << " " << c.v;
        // Whole values are formatted again as long long, because integers must give the same text
        // as reals; a fractional value would be changed by the cast.
        if (c.v == std::trunc(c.v)) {
            EXPECT_EQ(FormatNumber(static_cast<long long>(c.v), c.format, c.culture), c.expected) << c.format;
        }
    }
}
