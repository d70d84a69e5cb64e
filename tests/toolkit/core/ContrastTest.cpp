// Contrast of colours as a reader sees them: luminance ratios of known pairs, and the
// nearest readable colour, which keeps a colour that reads, moves one that does not by
// the smallest step, and keeps its alpha.
#include "toolkit/core/kplContrast.h"

#include "engine/Color32.h"

#include <cmath>

#include <gtest/gtest.h>

using engine::Color;

namespace {

Color Grey(int v) { return {v / 255.0f, v / 255.0f, v / 255.0f, 1}; }

} // namespace

TEST(Contrast, RatiosOfKnownPairs) {
    struct Case {
        Color a, b;
        float ratio;
    } cases[] = {
        {Color::white(), Color::black(), 21.0f},
        {Color::black(), Color::white(), 21.0f}, // order does not matter
        {Grey(128), Grey(128), 1.0f},
        {Grey(100), Grey(29), 2.85f},
        {Grey(151), Grey(48), 4.52f},
        {Color::white(), Grey(128), 3.95f},
        {Color(1, 0, 0, 1), Color::black(), 5.25f}, // a pure red is darker than its name suggests
    };
    for (const Case& c : cases) EXPECT_NEAR(c.ratio, kplContrast::Ratio(c.a, c.b), 0.01f);
}

TEST(Contrast, TheNearestReadableColour) {
    struct Case {
        const char* what;
        Color wanted, background;
        float ratio;
        Color expected; // to within two levels of 255 (a stored form must reach the ratio too)
    } cases[] = {
        {"readable already: kept", Grey(200), Grey(20), 4.5f, Grey(200)},
        {"grey text on a dark row: lighter", Grey(100), Grey(48), 4.5f, Grey(151)},
        {"grey text on a mid-grey face: no light grey reads, darker", Grey(151), Grey(128), 4.5f, Grey(24)},
        {"dark text on a dark face: lighter", Grey(30), Grey(20), 3.0f, Grey(98)},
        {"nothing reads: the better end", Grey(120), Grey(118), 21.0f, Color::black()},
        {"white on the light selection colour: a dark grey", Color::white(), Color(engine::Color32(78, 201, 255, 255)),
         4.5f, Grey(77)},
    };
    // a channel stored in 8 bits, rounded down, to the nearest or up
    auto stored = [](const Color& c, float (*round)(float)) {
        auto q = [round](float v) { return round(v * 255) / 255; };
        return Color(q(c.r), q(c.g), q(c.b), c.a);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Color got = kplContrast::ReadableOn(c.wanted, c.background, c.ratio);
        EXPECT_NEAR(c.expected.r, got.r, 2.0f / 255);
        EXPECT_NEAR(c.expected.g, got.g, 2.0f / 255);
        EXPECT_NEAR(c.expected.b, got.b, 2.0f / 255);
        if (c.ratio < 21.0f) {
            EXPECT_GE(kplContrast::Ratio(got, c.background), c.ratio);
        }
        // as drawn: in 8-bit channels, however they are rounded
        if (c.ratio < 21.0f) {
            for (float (*round)(float) :
                 {+[](float v) { return std::floor(v); }, +[](float v) { return std::round(v); },
                  +[](float v) { return std::ceil(v); }})
                EXPECT_GE(kplContrast::Ratio(stored(got, round), c.background), c.ratio);
        }
    }
    // the step keeps the hue's direction and the alpha
    const Color red = kplContrast::ReadableOn({0.62f, 0.03f, 0.04f, 0.5f}, {0.07f, 0.08f, 0.1f, 1});
    EXPECT_FLOAT_EQ(0.5f, red.a);
    EXPECT_GT(red.r, red.g);
    EXPECT_GE(kplContrast::Ratio(red, {0.07f, 0.08f, 0.1f, 1}), kplContrast::kText);
}
