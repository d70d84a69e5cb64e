/*
 * Checks the figures of Compare and the painted strip of SideBySide on small pictures built in
 * memory, so no picture file or decoder is involved. Filled makes a plain picture and Set alters
 * single pixels of a copy, which leaves the position and size of each difference known in advance.
 * The expected numbers are worked out by hand from those.
 */
#include "tools/screens-diff/ScreenDiff.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using tav::RgbaImage;
using tav::ScreenDiff;

// Appends four bytes a pixel, row after row, the layout that RgbaImage::At reads.
RgbaImage Filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    RgbaImage image;
    image.width = w;
    image.height = h;
    for (int i = 0; i < w * h; ++i) image.pixels.insert(image.pixels.end(), {r, g, b, a});
    return image;
}

// Repeats the offset of RgbaImage::At, which only hands out const bytes. The pixel must lie inside
// the picture, as nothing checks it.
void Set(RgbaImage& image, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    std::uint8_t* p = image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

// The three pixels differ by 8, 9 and 55, so each higher tolerance in the table drops exactly one
// of them.
TEST(ScreenDiffTest, CountsThePixelsBeyondTheToleranceAndFramesThem) {
    const RgbaImage before = Filled(10, 6, 20, 20, 20);
    RgbaImage after = before;
    Set(after, 2, 1, 28, 20, 20);      // off by 8 in red
    Set(after, 7, 4, 20, 20, 29);      // off by 9 in blue
    Set(after, 5, 5, 20, 20, 20, 200); // only its alpha differs
    struct Case {
        int tolerance;
        std::size_t changed;
        int left, top, right, bottom, maxDelta;
    };
    // A difference equal to the tolerance does not count: at 8 the pixel (2, 1) drops out and the
    // rectangle shrinks to (7, 4) and (5, 5), giving left 5, top 4, right 8, bottom 6. At 55
    // nothing is left and all figures are zero.
    const Case cases[] = {
        {0, 3, 2, 1, 8, 6, 55},
        {8, 2, 5, 4, 8, 6, 55},
        {9, 1, 5, 5, 6, 6, 55},
        {55, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Names the tolerance in a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.tolerance);
        const tav::ScreenChange change = ScreenDiff::Compare(&before, &after, c.tolerance);
        EXPECT_EQ(change.changedPixels, c.changed);
        EXPECT_EQ(change.totalPixels, 60u);
        EXPECT_FALSE(change.sizeChanged);
        EXPECT_EQ(change.maxChannelDelta, c.maxDelta);
        EXPECT_EQ((std::vector<int>{change.left, change.top, change.right, change.bottom}),
                  (std::vector<int>{c.left, c.top, c.right, c.bottom}));
    }
    // 3 changed pixels of 60 are 5 percent.
    EXPECT_DOUBLE_EQ(ScreenDiff::Compare(&before, &after, 0).Percent(), 5.0);
}

// All pictures are the same opaque black, so every change counted here comes from coverage and
// none from colour.
TEST(ScreenDiffTest, APictureOfAnotherSizeOrMissingChangesWhatOnlyOneCovers) {
    const RgbaImage small = Filled(4, 2, 0, 0, 0);
    const RgbaImage tall = Filled(2, 5, 0, 0, 0);
    struct Case {
        const RgbaImage* before;
        const RgbaImage* after;
        std::size_t changed, total;
    };
    // In the first case the shared 2x2 pixels are equal. The wide picture alone covers 4 and the
    // tall one alone 6, so 10 of 14 covered pixels have changed.
    const Case cases[] = {
        {&small, &tall, 4 + 6, 4 * 2 + 2 * 3}, // a 4x5 area of which the 2x3 lower right corner is covered by neither
        {nullptr, &small, 8, 8},               // added
        {&tall, nullptr, 10, 10},              // removed
    };
    for (const Case& c : cases) {
        const tav::ScreenChange change = ScreenDiff::Compare(c.before, c.after, 0);
        EXPECT_TRUE(change.sizeChanged);
        EXPECT_EQ(change.changedPixels, c.changed);
        EXPECT_EQ(change.totalPixels, c.total);
        EXPECT_DOUBLE_EQ(change.Percent(), 100.0 * c.changed / c.total);
    }
}

TEST(ScreenDiffTest, SideBySideShowsBothPicturesAndMarksExactlyTheChangedPixels) {
    const RgbaImage before = Filled(12, 12, 10, 60, 200);
    RgbaImage after = before;
    Set(after, 6, 6, 250, 250, 250);
    int width = 0, height = 0;
    const std::vector<std::uint8_t> rgb = ScreenDiff::SideBySide(&before, &after, 0, width, height);
    ASSERT_EQ(height, 12);
    // The panel width is recovered from the returned width, (52 - 16) / 3 = 12. The 8 repeats the
    // separator width, which is private to ScreenDiff.cpp.
    const int panel = (width - 2 * 8) / 3;
    ASSERT_EQ(panel, 12);
    // Reads a pixel of panel p, counted from 0 at the left, as three ints that gtest can compare
    // and print.
    const auto at = [&](int p, int x, int y) {
        const std::uint8_t* q = rgb.data() + (static_cast<std::size_t>(y) * width + p * (panel + 8) + x) * 3;
        return std::vector<int>{q[0], q[1], q[2]};
    };
    EXPECT_EQ(at(0, 6, 6), (std::vector<int>{10, 60, 200}));
    EXPECT_EQ(at(1, 6, 6), (std::vector<int>{250, 250, 250}));
    EXPECT_EQ(at(1, 5, 6), (std::vector<int>{10, 60, 200}));
    const std::vector<int> red{255, 0, 0}, frame{255, 220, 0};
    // Counting over the whole marked panel also catches red in a wrong place, which a look at (6,
    // 6) alone would miss.
    int reds = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) reds += at(2, x, y) == red ? 1 : 0;
    EXPECT_EQ(reds, 1);
    EXPECT_EQ(at(2, 6, 6), red);
    // the frame keeps two pixels clear around the change
    EXPECT_EQ(at(2, 3, 3), frame);
    // The change at (6, 6) puts the frame's corners at 3 and 9, while (4, 4) lies in the clear
    // space between.
    EXPECT_EQ(at(2, 9, 9), frame);
    EXPECT_NE(at(2, 4, 4), frame);
    EXPECT_NE(at(2, 5, 5), red);
    // unchanged pixels are greyed
    const std::vector<int> grey = at(2, 0, 6);
    // Column 0 lies outside the frame, so the pixel shows the plain grey: three equal channels.
    EXPECT_EQ(grey[0], grey[1]);
    EXPECT_EQ(grey[1], grey[2]);
}

TEST(ScreenDiffTest, AlphaIsKeptForTheComparisonAndAppliedOnBlackForTheView) {
    engine::ImageCodec::Image rgb{1, 1, 3, {9, 8, 7}};
    engine::ImageCodec::Image rgba{1, 1, 4, {200, 100, 50, 0}};
    const RgbaImage opaque = RgbaImage::From(rgb), clear = RgbaImage::From(rgba);
    EXPECT_EQ(opaque.pixels, (std::vector<std::uint8_t>{9, 8, 7, 255}));
    EXPECT_EQ(clear.pixels, (std::vector<std::uint8_t>{200, 100, 50, 0}));
    const RgbaImage black = Filled(1, 1, 0, 0, 0, 0);
    // Both pixels are fully transparent and look the same on black, yet their stored colours
    // differ, and Compare reads the stored bytes.
    EXPECT_EQ(ScreenDiff::Compare(&clear, &black, 0).changedPixels, 1u);
    int width = 0, height = 0;
    const std::vector<std::uint8_t> view = ScreenDiff::SideBySide(&clear, &black, 0, width, height);
    // The first three bytes are the left panel's only pixel: 200 * 0 / 255 is 0, and so for the
    // other channels.
    EXPECT_EQ((std::vector<int>{view[0], view[1], view[2]}), (std::vector<int>{0, 0, 0}));
}

} // namespace
