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
