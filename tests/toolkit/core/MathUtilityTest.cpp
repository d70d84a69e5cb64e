// Numeric, colour and text helpers, and the momentum of scrolling lists.
#include "tests/toolkit/ToolkitTestSupport.h"

#include "core/kplException.h"
#include "engine/Time.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplMomentumScrolling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

using engine::Color;
using engine::Color32;
using engine::Vector3;

TEST(MathUtility, NumericMembersGiveTheCoreRulesResults) {
    static_assert(std::is_same_v<kplMathUtility::EOperands, kpl::MathRules::EOperands>);
    using E = kplMathUtility::EOperands;
    // 22.26 is 44.52 steps of 0.5; the nearest whole count is 45, and 45 * 0.5 is 22.5.
    EXPECT_DOUBLE_EQ(kplMathUtility::RoundWithStep(22.26, 0.5, 1), 22.5);
    // -0.25 is exactly half a step, and the tie goes away from zero to -0.5; rounding ties to even
    // would give 0.
    EXPECT_DOUBLE_EQ(kplMathUtility::RoundWithStep(-0.25, 0.5, 2), -0.5);
    EXPECT_THROW(kplMathUtility::RoundWithStep(1, 1, 16), kpl::kplException);
    EXPECT_FLOAT_EQ(kplMathUtility::NormalizedValueInRange(15.0f, 10.0f, 20.0f), 0.5f);
    // With equal bounds, (value - min) / (max - min) would divide 4 by 0, so a fixed 0 is expected
    // instead.
    EXPECT_EQ(kplMathUtility::NormalizedValueInRange(7.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_DOUBLE_EQ(kplMathUtility::NormalizedValueInRange(-1.0, -2.0, 2.0), 0.25);
    EXPECT_TRUE(kplMathUtility::SimpleLogic(E::Equal, std::int32_t{1}, std::string("1")));
    tavtest::LogCapture log;
    // 1 is lower than 2, yet the answer is false: Lower has no comparison behind it, and the log
    // is what tells this false from a compared one.
    EXPECT_FALSE(kplMathUtility::SimpleLogic(E::Lower, std::int32_t{1}, std::int32_t{2}));
    EXPECT_TRUE(log.Contains("Operand Lower not implemented"));
}

// The text form puts red first and alpha last, while the packed form keeps red in the lowest byte,
// so the same orange is FF8000FF as text and 0xFF0080FF as a number.
TEST(MathUtility, HexAndPackedColoursRoundTripWithTheirOwnChannelOrders) {
    const Color32 orange(255, 128, 0, 255);
    EXPECT_EQ(kplMathUtility::ColorToHex(orange), "FF8000FF");
    const Color c = kplMathUtility::ColorFromHex("FF8000FF");
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 1);

    const std::uint32_t packed = kplMathUtility::ColorUint32FromColor(orange);
    EXPECT_EQ(packed, 0xFF0080FFu); // bytes from the lowest: FF 80 00 FF
    EXPECT_EQ(Color32(kplMathUtility::ColorFromUint32(packed)).r, 255);
    EXPECT_EQ(Color32(kplMathUtility::ColorFromUint32(packed)).g, 128);

    struct Case {
        Color32 colour;
        const char* hex;
    } table[] = {{{0, 0, 0, 0}, "00000000"},
                 {{1, 2, 3, 4}, "01020304"},
                 {{255, 255, 255, 255}, "FFFFFFFF"},
                 {{18, 52, 86, 120}, "12345678"},
                 {{171, 205, 239, 1}, "ABCDEF01"}};
    for (const auto& t : table) {
        EXPECT_EQ(kplMathUtility::ColorToHex(t.colour), t.hex);
        const Color32 back(kplMathUtility::ColorFromHex(t.hex));
        EXPECT_EQ(back.r, t.colour.r) << t.hex;
        EXPECT_EQ(back.g, t.colour.g) << t.hex;
        EXPECT_EQ(back.b, t.colour.b) << t.hex;
        EXPECT_EQ(back.a, t.colour.a) << t.hex;
        const Color32 unpacked(kplMathUtility::ColorFromUint32(kplMathUtility::ColorUint32FromColor(t.colour)));
        EXPECT_EQ(kplMathUtility::ColorToHex(unpacked), t.hex);
    }

    // Shorter text counts from the right; white space around it is allowed; lower case too.
    const Color32 six(kplMathUtility::ColorFromHex(" 80ff40\t"));
    // The six digits 80ff40 are read as 0080FF40, so the missing pair is red and the last pair is
    // still alpha, not blue.
    EXPECT_EQ(six.r, 0);
    EXPECT_EQ(six.g, 0x80);
    EXPECT_EQ(six.b, 0xFF);
    EXPECT_EQ(six.a, 0x40);
    EXPECT_EQ(Color32(kplMathUtility::ColorFromHex("00FF8000FF")).g, 0x80); // leading zeros are not significant
    // Refused are text without digits, prefixes, inner spaces, non-hex letters and more than eight
    // significant digits: 1FF8000FF has nine and would overflow 32 bits.
    for (const char* bad : {"", "   ", "#FF8000FF", "0xFF8000FF", "FF80 00FF", "GG8000FF", "1FF8000FF"})
        EXPECT_THROW(kplMathUtility::ColorFromHex(bad), kpl::kplException) << '"' << bad << '"';
}

TEST(MathUtility, GradientTakesTheFirstPairHoldingTheDeltaAndTheLastColourOutside) {
    const Color red = Color::red(), yellow(1, 1, 0, 1), green = Color::green();
    const std::vector<Color> colors = {red, yellow, yellow, green};
    const std::vector<float> ranges = {0, 0.5f, 0.5f, 1};
    struct Case {
        float delta;
        Color expected;
    } cases[] = {
        {0, red},    {0.25f, {1, 0.5f, 0, 1}}, {0.5f, yellow}, {0.75f, {0.5f, 1, 0, 1}}, {1, green}, {2, green},
        {-1, green},
    };
    // At 0.25 the pair 0 to 0.5 is half crossed, so red and yellow mix to (1, 0.5, 0). A delta of
    // -1 lies below the first range and still gives the last colour, green, not the first.
    for (const auto& c : cases) {
        const Color g = kplMathUtility::Gradient(colors, ranges, c.delta);
        EXPECT_NEAR(g.r, c.expected.r, 1e-6f) << c.delta;
        EXPECT_NEAR(g.g, c.expected.g, 1e-6f) << c.delta;
        EXPECT_NEAR(g.b, c.expected.b, 1e-6f) << c.delta;
    }
    // A pair without colours, an empty pair and no colours at all stay in bounds.
    EXPECT_EQ(kplMathUtility::Gradient({red}, {0, 1}, 0.5f), red);
    // The pair has no width, so interpolating would divide 0 by 0; its first colour is returned
    // instead.
    EXPECT_EQ(kplMathUtility::Gradient({red, green}, {0.5f, 0.5f}, 0.5f), red);
    EXPECT_EQ(kplMathUtility::Gradient({}, {0, 1}, 0.5f), Color::clear());
}

TEST(MathUtility, LetterBoxShrinksButNeverEnlarges) {
    struct Case {
        Vector3 container, content, expected;
    } cases[] = {
        {{400, 200, 0}, {100, 100, 0}, {100, 100, 0}}, // fits: kept
        {{50, 200, 0}, {100, 100, 0}, {50, 50, 0}},    // too wide
        {{400, 50, 0}, {100, 100, 0}, {50, 50, 0}},    // too high
        {{100, 100, 0}, {400, 200, 0}, {100, 50, 0}},  // both, width wins
        {{100, 20, 0}, {400, 200, 0}, {40, 20, 0}},    // both, height wins after width
        {{100, 100, 7}, {50, 80, 3}, {50, 80, 0}},     // z is 0
    };
    // For 400 x 200 in 100 x 20 the width step gives 100 x 50, which is still too high, so the
    // height step scales by 20 / 50 to 40 x 20.
    for (const auto& c : cases) {
        const Vector3 r = kplMathUtility::LetterBox(c.container, c.content);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.z, c.expected.z);
    }
    // Unlike LetterBox, this form lets the content grow: a square in 400 x 200 reaches 200 x 200,
    // which is 0.5 of the width and the full height.
    const Vector3 n = kplMathUtility::LetterBoxNormalized({400, 200, 0}, {100, 100, 0});
    EXPECT_FLOAT_EQ(n.x, 0.5f);
    EXPECT_FLOAT_EQ(n.y, 1);
    const Vector3 m = kplMathUtility::LetterBoxNormalized({200, 400, 0}, {100, 100, 0});
    EXPECT_FLOAT_EQ(m.x, 1);
    EXPECT_FLOAT_EQ(m.y, 0.5f);
}

TEST(MathUtility, WavesRandomsAndHashes) {
    const auto wave = kplMathUtility::CreateWave(4, 1);
    ASSERT_EQ(wave.size(), 4u);
    // The samples are sin(pi * i / 4) for i from 0 to 3: half a sine wave whose closing 0 at i = 4
    // is left out.
    const float expected[] = {0, 0.70710678f, 1, 0.70710678f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(wave[i], expected[i], 1e-6f);
    EXPECT_TRUE(kplMathUtility::CreateWave(0, 1).empty());
    EXPECT_TRUE(kplMathUtility::CreateWave(-3, 1).empty());

    for (int i = 0; i < 200; ++i) {
        const int n = kplMathUtility::CreateRandom(3, 6);
        // The integer form excludes its upper bound, so 3 to 6 yields 3, 4 or 5; the check on the
        // real form below admits both ends.
        EXPECT_TRUE(n >= 3 && n < 6) << n;
        const float f = kplMathUtility::CreateRandom(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1 && f <= 1) << f;
        EXPECT_EQ(kplMathUtility::CreateRandomColor(true).a, 1.0f);
    }
    EXPECT_EQ(kplMathUtility::CreateRandom(5, 5), 5);

    EXPECT_EQ(kplMathUtility::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(kplMathUtility::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // The two bytes are one UTF-8 character outside ASCII, and it is hashed as a single question
    // mark, so different texts can share a hash.
    EXPECT_EQ(kplMathUtility::CalculateMD5Hash("\xC3\xA9"), kplMathUtility::CalculateMD5Hash("?"));
}

TEST(MathUtility, OneSeedRepeatsEveryRandomMember) {
    // Integers, reals and colours drawn in turn: one generator behind all of them, so
    // the same seed gives the same mixed sequence again.
    struct Draw {
        int n;
        float f;
        Color c;
    };
    auto draw = [] {
        std::vector<Draw> out;
        // Braced initialisers are evaluated from left to right, so a round draws an integer, a
        // real and then a colour; the alternating flag brings both kinds of colour into the
        // sequence.
        for (int i = 0; i < 16; ++i)
            out.push_back({kplMathUtility::CreateRandom(0, 1000), kplMathUtility::CreateRandom(-5.0f, 5.0f),
                           kplMathUtility::CreateRandomColor(i % 2 == 0)});
        return out;
    };
    kplMathUtility::SetRandomSeed(42);
    const auto first = draw();
    // Seeding again rewinds the generator; without it the second run would carry on where the
    // first ended.
    kplMathUtility::SetRandomSeed(42);
    const auto again = draw();
    kplMathUtility::SetRandomSeed(43);
    const auto other = draw();
    bool differs = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].n, again[i].n) << i;
        EXPECT_EQ(first[i].f, again[i].f) << i;
        EXPECT_EQ(first[i].c, again[i].c) << i;
        if (i % 2 == 0) {
            EXPECT_EQ(first[i].c.a, 1.0f) << i;
        }
        differs = differs || first[i].n != other[i].n || first[i].f != other[i].f || !(first[i].c == other[i].c);
    }
    EXPECT_TRUE(differs) << "another seed gives another sequence";
}

namespace {
class MomentumTest : public toolkit_test::ToolkitTest {};
} // namespace

TEST_F(MomentumTest, CoastsDownFromTheAmplitudeAndStopsOnceTheFactorIsOnePercent) {
    kplMomentumScrolling m;
    m.set_time({0.4f, 0, 0});
    m.Start({0.1f, 0.2f, 0});
    EXPECT_TRUE(m.isActive());
    world->Step(); // first frame: no time has passed
    // Frames of 0.1 s on the fake clock: the x displacement falls as e^(-elapsed / 0.4).
    std::vector<float> xs;
    int frames = 0;
    // The cap of 100 frames ends the loop if the axis fails to stop, and the frame count below
    // then reports it.
    while (m.isActive() && frames < 100) {
        world->StepFrames(1, clock, 0.1);
        ASSERT_TRUE(m.Update());
        xs.push_back(m.deltaPosition().x);
        EXPECT_EQ(m.deltaPosition().y, 0); // y has no time: it never moves
        ++frames;
    }
    // e^(-t / 0.4) <= 0.01 from t = 1.842 s: the 19th frame of 0.1 s stops the axis.
    EXPECT_EQ(frames, 19);
    ASSERT_GE(xs.size(), 3u);
    // The first update has 0.1 s elapsed and 0.1 / 0.4 is 0.25, so the factor is e^-0.25; xs[3] is
    // at 0.4 s, one whole time constant.
    EXPECT_NEAR(xs[0], 0.1f * std::exp(-0.25f), 1e-6f);
    EXPECT_NEAR(xs[1], 0.1f * std::exp(-0.5f), 1e-6f);
    EXPECT_NEAR(xs[3], 0.1f * std::exp(-1.0f), 1e-6f);
    EXPECT_EQ(xs.back(), 0.0f); // the stopping frame still reports true, with 0
    EXPECT_FALSE(m.Update());
}

// Passes the elapsed time to Update directly, so no world or clock is needed. Stop numbers the
// axes 1 to 3 for x, y and z.
TEST(Momentum, StopsOneAxisByNumberOrAllAndStartBeginsClean) {
    kplMomentumScrolling m;
    m.set_time({0.4f, 0.4f, 0.4f});
    m.Start({1, 2, 3});
    m.Update(0.1f);
    m.Stop(3); // z, not the axis whose bit is 3
    EXPECT_TRUE(m.isActive());
    EXPECT_EQ(m.deltaPosition().z, 0);
    EXPECT_NE(m.deltaPosition().x, 0);
    EXPECT_NE(m.deltaPosition().y, 0);
    m.Stop(1);
    m.Stop(2);
    EXPECT_FALSE(m.isActive());
    EXPECT_FALSE(m.Update(0.1f));

    m.Start({1, 0, 0});
    m.Update(0.1f);
    m.Stop(7); // anything else: every axis
    EXPECT_FALSE(m.isActive());
    EXPECT_EQ(m.deltaPosition(), Vector3::zero());
    EXPECT_FLOAT_EQ(m.time().x, 0.4f); // Stop never changes the time

    m.Start({5, 0, 0}); // begins from a clean state
    m.Update(0.4f);
    // 0.4 s is one time constant, so 5 falls to about 1.84. Had the 0.1 s of the previous run been
    // kept, the factor would be e^-1.25 and the result about 1.43.
    EXPECT_NEAR(m.deltaPosition().x, 5 * std::exp(-1.0f), 1e-5f);
}
