#pragma once
// Shared helpers of the rendering tests: a headless device per test and pixel reads.
#include "tests/support/testing/SourceDir.h"
#include <gtest/gtest.h>

#include "engine/Color32.h"
#include "engine/Screen.h"
#include "engine/render/GraphicsDevice.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace render_test {

// Starts a headless device of width x height for each test; the test is skipped
// (with the reason) only when EGL cannot be initialised at all.
class HeadlessTest : public ::testing::Test {
protected:
    void StartDevice(int width, int height) {
        std::string error;
        if (!engine::GraphicsDevice::InitHeadless(width, height, &error))
            GTEST_SKIP() << "no headless OpenGL ES 3 context (EGL could not be initialised): " << error;
    }
    void SetUp() override { StartDevice(64, 64); }
    void TearDown() override {
        engine::GraphicsDevice::Shutdown();
        engine::Screen::Reset();
    }

    // The screen pixel at (x, y), origin bottom-left.
    static engine::Color32 ScreenPixel(int x, int y) {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        if (!engine::GraphicsDevice::ReadScreenPixels(rgba, w, h) || x < 0 || y < 0 || x >= w || y >= h) return {};
        const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

inline ::testing::AssertionResult Near(const engine::Color32& actual, const engine::Color32& expected,
                                       int tolerance = 2) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    if (d(actual.r, expected.r) <= tolerance && d(actual.g, expected.g) <= tolerance &&
        d(actual.b, expected.b) <= tolerance && d(actual.a, expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << actual.ToString() << " expected " << expected.ToString()
                                         << " within " << tolerance;
}

inline std::vector<std::uint8_t> ReadFixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(TAV_SOURCE_DIR) / "tests" / "fixtures" / "render" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace render_test
