/*
 * Checks how number texts are read, as an exact decimal or as a double, and how a double is
 * written without an exponent. Decimal cases go through Round, which turns a parse into its plain
 * text or "refused", so one table covers both outcomes. The cultures differ in which of comma and
 * point separates decimals and which groups digits.
 */
#include "platform/Decimal.h"

#include <gtest/gtest.h>

#include <string>

using platform::Culture;
using platform::Decimal;

namespace {
const Culture& EnUs() { return *Culture::Get("en-US"); }
const Culture& ItIt() { return *Culture::Get("it-IT"); }

// The plain form of a parse, or "refused".
std::string Round(const char* text, const Culture& c = EnUs()) {
    auto d = Decimal::Parse(text, c);
    return d ? d->ToString() : "refused";
}
} // namespace

TEST(Decimal, ParseKeepsTheScaleAndFollowsTheNumberStyle) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // The scale is kept, so 1.50 stays 1.50, while leading zeros and the sign of a zero are
    // dropped. The sign may stand before or after the number but not both. The largest value
    // accepted, 79228162514264337593543950335, is 2^96 - 1; one more is refused.
    const Case cases[] = {
        {"1.50", "1.50"},
        {"0.005", "0.005"},
        {"00", "0"},
        {"05", "5"},
        {"1.", "1"},
        {".5", "0.5"},
        {"-.5", "-0.5"},
        {"-0", "0"},
        {"-0.0", "0.0"},
        {"  12.25  ", "12.25"},
        {"5-", "-5"},
        {"+7", "7"},
        {"1,234.5", "1234.5"},
        {"", "refused"},
        {"-", "refused"},
        {".", "refused"},
        {"-.", "refused"},
        {"1..", "refused"},
        {"1.5.", "refused"},
        {"-5-", "refused"},
        {"1e5", "refused"},
        {"1.5,2", "refused"},
        {"abc", "refused"},
        // 28 nines fit in 96 bits, 29 do not
        {"9999999999999999999999999999", "9999999999999999999999999999"},
        {"99999999999999999999999999999", "refused"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"79228162514264337593543950336", "refused"},
        // 28 fractional digits are the most
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
        {"0.00000000000000000000000000001", "refused"},
    };
    for (const Case& c : cases) EXPECT_EQ(Round(c.text), c.plain) << c.text;
}

TEST(Decimal, ACultureWithACommaReadsItsOwnSeparators) {
    EXPECT_EQ(Round("1,50", ItIt()), "1.50");
    EXPECT_EQ(Round("1.234,5", ItIt()), "1234.5");
    // The second comma is a second decimal separator, which refuses the text.
    EXPECT_EQ(Round("1,5,", ItIt()), "refused");

    double v = 0;
    EXPECT_TRUE(platform::TryParseNumber("1,5", v, ItIt()));
    EXPECT_DOUBLE_EQ(v, 1.5);
}

TEST(Decimal, TryParseNumberReadsTheStyleAsADouble) {
    struct Case {
        const char* text;
        bool parses;
        double value;
    };
    const Case cases[] = {
        {"", false, 0},
        {"-", false, 0},
        {"-.", false, 0},
        {"1E-05", false, 0},
        {"-0", true, 0},
        {"12.", true, 12},
        {"-0.5", true, -0.5},
        {"1,000.25", true, 1000.25},
        {"1e15", false, 0},
        {"5-", true, -5},
        // no mantissa limit for a double
        {"99999999999999999999999999999", true, 1e29},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that the expected 0 of a failed parse shows that the function wrote it.
        double v = -1;
        EXPECT_EQ(platform::TryParseNumber(c.text, v, EnUs()), c.parses) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}

TEST(Decimal, FormatPlainNumberNeverWritesAnExponent) {
    struct Case {
        double value;
        const char* text;
    };
    // Values are rounded to 15 significant digits: 0.1 + 0.2 becomes 0.3, and 123456789012345678
    // becomes 123456789012346 followed by three zeros.
    const Case cases[] = {
        {1e-5, "0.00001"},
        {1e15, "1000000000000000"},
        {-2.5e-7, "-0.00000025"},
        {21.5, "21.5"},
        {21.0, "21"},
        {0.0, "0"},
        {-12.0, "-12"},
        {0.1 + 0.2, "0.3"},
        {123456789012345678.0, "123456789012346000"},
        {1.0 / 3, "0.333333333333333"},
        {22.34, "22.34"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::FormatPlainNumber(c.value, 15, EnUs()), c.text) << c.value;
    EXPECT_EQ(platform::FormatPlainNumber(21.5, 15, ItIt()), "21,5");
}
