// The colour, digest and number helpers.
#include "core/kplException.h"
#include "engine/input/Input.h"
#include "services/HSLColor.h"
#include "services/vnUtility.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using engine::Color32;

// Checks the vnUtility helpers and the colour classes HSLColor and RGBColor against fixed expected
// values: digests, hexadecimal texts, rounding, colour conversions, day lists, file reading and
// copy and paste. The tests build their own inputs and can run in any order. Conversions are
// mostly tried in both directions, so that a swapped channel or a wrong scale shows up on one
// side. Two things outside the process memory of a test are touched, a temporary file and the
// engine's clipboard, and the last test removes the one and empties the other.
TEST(Helpers, DigestsHexTextsAndSteps) {
    // digests: the MD5 of a text outside ASCII is that of the text with "?" in place of
    // each code point, one "?" also for a character beyond the Basic Multilingual Plane
    EXPECT_EQ(vnUtility::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The literal is split because a hexadecimal escape takes every hexadecimal digit that follows
    // it: written in one piece, the "1" would become part of the escape.
    EXPECT_EQ(vnUtility::CalculateMD5Hash("\xC3\xA9"
                                          "1"),
              vnUtility::CalculateMD5Hash("?1"));
    EXPECT_EQ(vnUtility::CalculateMD5Hash("\xF0\x9F\x98\x80x"), vnUtility::CalculateMD5Hash("?x"));
    EXPECT_EQ(vnUtility::CalculateMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(vnUtility::SHA1HashStringForUTF8String("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    const std::array<std::uint8_t, 3> bytes{0x00, 0xAB, 0x0F};
    EXPECT_EQ(vnUtility::HexStringFromBytes(bytes), "00ab0f");

    // The second argument is the exact number of digits: shorter numbers are padded with zeros on
    // the left, longer ones keep only their lowest digits, so 0x1234ABCD at two digits is "CD".
    EXPECT_EQ(vnUtility::IntToHexString(255, 4), "00FF");
    EXPECT_EQ(vnUtility::IntToHexString(0x1234ABCD, 8), "1234ABCD");
    EXPECT_EQ(vnUtility::IntToHexString(0x1234ABCD, 2), "CD");
    // The negative number is taken by its two's complement bits, all ones for -1, and three digits
    // of that are "FFF".
    EXPECT_EQ(vnUtility::IntToHexString(-1, 3), "FFF");
    EXPECT_EQ(vnUtility::IntToHexString(255, 10), "00000000FF");
    EXPECT_EQ(vnUtility::IntToHexString(255, 0), "");
    EXPECT_EQ(vnUtility::ByteToHexChar(9), '9');
    EXPECT_EQ(vnUtility::ByteToHexChar(15), 'F');
    try {
        // The call has to throw. If it returns, the next line records a failure, since a test
        // without an exception would otherwise pass silently.
        vnUtility::ByteToHexChar(16);
        ADD_FAILURE() << "16 is no hexadecimal digit";
    } catch (const kpl::kplException& e) {
        EXPECT_STREQ(e.what(), "IntToHexChar: input out of range for Hex value");
    }
    EXPECT_TRUE(vnUtility::IsHex("09afAF"));
    EXPECT_TRUE(vnUtility::IsHex(""));
    EXPECT_FALSE(vnUtility::IsHex("0x1"));

    // steps of 0.5 at one digit
    const std::pair<double, double> steps[] = {{21.26, 21.5}, {21.24, 21.0}, {-0.3, -0.5}, {21.75, 22.0}};
    // The expected value is the nearest multiple of the step: 21.26 / 0.5 = 42.52 goes to 43,
    // hence 21.5, and -0.3 / 0.5 = -0.6 goes to -1, hence -0.5. 21.75 is a tie at 43.5 and goes up
    // to 44, hence 22.0.
    for (const auto& [in, out] : steps) EXPECT_DOUBLE_EQ(vnUtility::RoundWithStep(in, 0.5, 1), out) << in;
    EXPECT_EQ(vnUtility::RoundWithStep(21.3, 0, 1), 0); // no step: 0

    EXPECT_FLOAT_EQ(vnUtility::ConvertCelsiusToFahrenheit(21.5), 70.7f);
    EXPECT_FLOAT_EQ(vnUtility::ConvertFahrenheitToCelsius(212), 100);
}

TEST(Helpers, ColourForms) {
    // The lowest byte is red: 0x99 is red, 0x66 green and 0x33 blue. Alpha does not come from the
    // number but is set to 255, which is why the way back yields 0xFF in the top byte.
    const Color32 c = vnUtility::uintToColorTav(0x00336699);
    EXPECT_EQ(c, Color32(0x99, 0x66, 0x33, 255));
    EXPECT_EQ(vnUtility::uintToColorTav(0xAB336699), c); // the top byte is ignored
    EXPECT_EQ(vnUtility::Color32ToUintTav(c), 0xFF336699u);

    // float to bytes truncates; out-of-range channels stay within a byte
    EXPECT_EQ(vnUtility::colorToColor32({1, 0.5f, 0.999f, 0}), Color32(255, 127, 254, 0));
    EXPECT_EQ(vnUtility::colorToColor32({2, -1, 0, 1}), Color32(255, 0, 0, 255));
    // Each byte is divided by 255: 51 / 255 = 0.2 and 102 / 255 = 0.4.
    const engine::Color back = vnUtility::color32ToColor({51, 0, 255, 102});
    EXPECT_FLOAT_EQ(back.r, 0.2f);
    EXPECT_FLOAT_EQ(back.a, 0.4f);

    // HSL
    const HSLColor red = HSLColor::RGBToHSL(255, 0, 0);
    EXPECT_TRUE(red.Equals(HSLColor(0, 1, 0.5)));
    EXPECT_EQ(HSLColor::HSLToColor32(HSLColor(0, 1, 0.5)), Color32(255, 0, 0, 255));
    struct Case {
        Color32 rgb;
    } round[] = {{{0, 255, 0, 255}},    {{0, 0, 255, 255}},  {{255, 255, 0, 255}},
                 {{200, 100, 50, 255}}, {{10, 20, 30, 255}}, {{128, 128, 128, 255}}};
    for (const auto& r : round) {
        const HSLColor hsl = HSLColor::RGBToHSL(r.rgb.r, r.rgb.g, r.rgb.b);
        const RGBColor rgb = HSLColor::HSLToRGB(hsl);
        // truncation may lose one step per channel, never more
        EXPECT_NEAR(rgb.R(), r.rgb.r, 1) << r.rgb.ToString();
        EXPECT_NEAR(rgb.G(), r.rgb.g, 1) << r.rgb.ToString();
        EXPECT_NEAR(rgb.B(), r.rgb.b, 1) << r.rgb.ToString();
    }
    const HSLColor green = HSLColor::RGBToHSL(engine::Color(0, 1, 0, 0.1f));
    // Hue runs from 0 to 1 instead of 0 to 360 degrees, so green at 120 degrees is 1/3.
    EXPECT_NEAR(green.H(), 1.0 / 3, 1e-6);
    // With saturation 0 the hue of 0.3 has no effect, and the lightness alone gives 0.2 * 255 = 51
    // in all three channels.
    EXPECT_TRUE(HSLColor::HSLToRGB(HSLColor(0.3, 0, 0.2)).Equals(RGBColor(51, 51, 51))); // grey
    EXPECT_FALSE(RGBColor(1, 2, 3).Equals(RGBColor(1, 2, 4)));
}

TEST(Helpers, DaysOfARange) {
    using platform::DateTime;
    const DateTime a = *DateTime::FromParts(2024, 2, 27, 10, 30);
    auto days = vnUtility::GetDaysByRange(a, *DateTime::FromParts(2024, 3, 1, 9, 0));
    ASSERT_EQ(days.size(), 3u); // 2 days and 22.5 hours: a and the next two days
    EXPECT_EQ(days[0], a);
    EXPECT_EQ(days[2], *DateTime::FromParts(2024, 2, 29, 10, 30)); // the leap day
    // Equal ends still give one entry, the start itself; one tick less in the next check and the
    // list is empty.
    EXPECT_EQ(vnUtility::GetDaysByRange(a, a).size(), 1u);
    EXPECT_TRUE(vnUtility::GetDaysByRange(a, a.AddTicks(-1)).empty()); // b before a: none
    EXPECT_TRUE(vnUtility::GetDaysByRange(a, *DateTime::FromParts(2023, 1, 1)).empty());
}

TEST(Helpers, FilesAndClipboard) {
    namespace fs = std::filesystem;
    std::random_device rd;
    const fs::path file = fs::temp_directory_path() / ("tav-read-" + std::to_string(rd()) + ".txt");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is read. The three leading bytes are the UTF-8 byte order mark, which ReadFile must leave
    // out of its result.
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBFline 1\nline 2";
    EXPECT_EQ(vnUtility::ReadFile(file.string()), "line 1\nline 2");
    fs::remove(file);
    // The same path again, now without a file: a missing file reads as an empty text and not as an
    // exception.
    EXPECT_EQ(vnUtility::ReadFile(file.string()), "");
    EXPECT_EQ(vnUtility::ReadFile(fs::temp_directory_path().string()), ""); // a folder
    EXPECT_EQ(vnUtility::ReadFile(""), "");

    vnUtility::Copy("copied text");
    // Copy and Paste are each checked against the engine's clipboard and not against each other,
    // so that an error made alike in both would still be seen.
    EXPECT_EQ(engine::Clipboard::text(), "copied text");
    engine::Clipboard::set_text("from elsewhere");
    EXPECT_EQ(vnUtility::Paste(), "from elsewhere");
    // The clipboard outlives the test, so no text is left behind for later ones.
    engine::Clipboard::set_text("");
}
