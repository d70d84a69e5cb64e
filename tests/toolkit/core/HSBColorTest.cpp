#include "toolkit/core/HSBColor.h"

#include <gtest/gtest.h>

using engine::Color;

TEST(HSBColor, HueSectorsGreyBlackAndClamping) {
    struct Case {
        HSBColor in;
        Color out;
    } cases[] = {
        {{0, 1, 1, 1}, {1, 0, 0, 1}},              // red
        {{1, 1, 1, 1}, {1, 0, 0, 1}},              // red again at a full turn
        {{1.0f / 6, 1, 1, 0.5f}, {1, 1, 0, 0.5f}}, // yellow, alpha passes
        {{0.5f, 1, 1, 1}, {0, 1, 1, 1}},           // cyan
        {{0.75f, 1, 1, 1}, {0.5f, 0, 1, 1}},       // between blue and magenta
        {{0.25f, 0.5f, 0.8f, 1}, {0.6f, 0.8f, 0.4f, 1}},
        {{0.3f, 0, 0.4f, 1}, {0.4f, 0.4f, 0.4f, 1}}, // no saturation: grey
        {{1.5f, 1, 1, 1}, {0, 0, 0, 1}},             // beyond a full turn: black
        {{0, 1, 2, 1}, {1, 0, 0, 1}},                // channels clamped
    };
    for (const auto& c : cases) {
        const Color got = c.in.ToColor();
        EXPECT_NEAR(got.r, c.out.r, 1e-5f) << c.in.h << " " << c.in.s << " " << c.in.b;
        EXPECT_NEAR(got.g, c.out.g, 1e-5f) << c.in.h << " " << c.in.s << " " << c.in.b;
        EXPECT_NEAR(got.b, c.out.b, 1e-5f) << c.in.h << " " << c.in.s << " " << c.in.b;
        EXPECT_EQ(got.a, c.out.a);
    }
}

TEST(HSBColor, FromColorMeasuresTheHueFromTheLargestChannel) {
    struct Case {
        Color in;
        HSBColor out;
    } cases[] = {
        {{1, 0, 0, 1}, {0, 1, 1, 1}},
        {{1, 1, 0, 1}, {1.0f / 6, 1, 1, 1}}, // red and green equal: measured from green
        {{0, 1, 1, 0.25f}, {0.5f, 1, 1, 0.25f}},
        {{1, 0, 1, 1}, {5.0f / 6, 1, 1, 1}}, // blue before red
        {{1, 0, 0.5f, 1}, {11.0f / 12, 1, 1, 1}},
        {{0.4f, 0.8f, 0.6f, 1}, {5.0f / 12, 0.5f, 0.8f, 1}},
        {{0.5f, 0.5f, 0.5f, 0.3f}, {0, 0, 0.5f, 0.3f}}, // grey: no hue
        {{0, 0, 0, 1}, {0, 0, 0, 1}},                   // black: no saturation
    };
    for (const auto& c : cases) {
        const HSBColor got(c.in);
        EXPECT_NEAR(got.h, c.out.h, 1e-5f) << c.in.r << " " << c.in.g << " " << c.in.b;
        EXPECT_NEAR(got.s, c.out.s, 1e-5f) << c.in.r << " " << c.in.g << " " << c.in.b;
        EXPECT_NEAR(got.b, c.out.b, 1e-5f) << c.in.r << " " << c.in.g << " " << c.in.b;
        EXPECT_EQ(got.a, c.out.a);
    }
}

TEST(HSBColor, TheColourCircleHuesComeBackThroughRgb) {
    // the hues the colour circle draws, from a full turn down to 0
    const int n = 64;
    for (int j = 0; j <= n; ++j) {
        const float hue = 1.0f - static_cast<float>(j) / n;
        const HSBColor back = HSBColor::FromColor(HSBColor(hue, 1, 1, 1).ToColor());
        EXPECT_NEAR(back.h, hue == 1.0f ? 0.0f : hue, 1e-5f) << j; // a full turn is red, hue 0
        EXPECT_NEAR(back.s, 1, 1e-6f);
        EXPECT_NEAR(back.b, 1, 1e-6f);
    }
}
