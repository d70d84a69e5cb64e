// The icon atlas, the resources builder and the texture cache.
#include "core/kplException.h"
#include "engine/render/Texture2D.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplResourcesBuilder.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector4;

namespace {

std::shared_ptr<engine::Texture2D> Sheet(int w, int h) { return engine::Texture2D::Create(w, h); }

// Encodes a picture of one colour as real PNG bytes, so the decoding path runs without image files
// on disk. The cast makes the pixel count multiply as size_t, not int.
std::vector<std::uint8_t> Png(int w, int h, engine::Color c = {1, 0, 0, 1}) {
    auto t = engine::Texture2D::Create(w, h);
    std::vector<engine::Color> px(static_cast<std::size_t>(w) * h, c);
    t->SetPixels(px);
    return t->EncodeToPNG();
}

// An atlas entry holds the cell's width and height as shares of the sheet in x and y, and the
// cell's lower-left corner in z and w.
void ExpectVec4(const Vector4& v, float x, float y, float z, float w) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
    EXPECT_FLOAT_EQ(v.w, w);
}

} // namespace

TEST(IconAtlas, CellsAreCountedRowByRowFromTheTopLeft) {
    kplGui3dAtlas atlas(Sheet(1024, 1024), {128, 128});
    EXPECT_EQ(atlas.iconsRowCount(), 8);
    atlas.RegisterName("first", 0);
    atlas.RegisterName("tenth", 9);
    atlas.RegisterName("last", 63);
    ExpectVec4(atlas.Get("first"), 0.125f, 0.125f, 0, 0.875f);
    // Cell 9 of 8 per row is row 1, column 1. Its left edge is 1 / 8, and its lower edge, measured
    // from the bottom as UVs are, is 1 - 2 / 8 = 0.75.
    ExpectVec4(atlas.Get("tenth"), 0.125f, 0.125f, 0.125f, 0.75f);
    ExpectVec4(atlas.Get("last"), 0.125f, 0.125f, 0.875f, 0);
    // exact, case-sensitive names; unknown ones give zero
    ExpectVec4(atlas.Get("First"), 0, 0, 0, 0);
    ExpectVec4(atlas.Get("never"), 0, 0, 0, 0);
    // a second registration replaces the first
    atlas.RegisterName("first", 1);
    ExpectVec4(atlas.Get("first"), 0.125f, 0.125f, 0.125f, 0.875f);
}

TEST(IconAtlas, APartialLastColumnIsIgnoredAndBadCellsAreRefused) {
    kplGui3dAtlas atlas(Sheet(1000, 512), {128, 128});
    // 1000 / 128 is 7.8, so a row holds 7 whole cells and number 7 opens the second row. Cell
    // shares still use the full sheet: 128 / 1000 = 0.128 wide, and the lower edge is 1 - 2 * 0.25
    // = 0.5.
    EXPECT_EQ(atlas.iconsRowCount(), 7);
    atlas.RegisterName("eighth", 7); // first of the second row
    ExpectVec4(atlas.Get("eighth"), 0.128f, 0.25f, 0, 0.5f);

    EXPECT_THROW(kplGui3dAtlas(nullptr, {128, 128}), kpl::kplException);
    // A cell larger than the sheet would leave no column to count by, and the next line refuses a
    // cell smaller than one pixel.
    EXPECT_THROW(kplGui3dAtlas(Sheet(64, 64), {128, 128}), kpl::kplException);
    EXPECT_THROW(kplGui3dAtlas(Sheet(64, 64), {0.5f, 0.5f}), kpl::kplException);
    EXPECT_THROW(atlas.RegisterName("negative", -1), kpl::kplException);
}

TEST(ResourcesBuilder, IconUVsFromSheetOffsets) {
    struct Case {
        float W, H;
        Vector2 pos, size;
        float uLeft, uRight, vTop, vBottom;
    };
    // Offsets are negative pixels from the top-left. In the first case u starts at 600 / 1000 =
    // 0.6, the top is 1 - 1428 / 2000 = 0.286, and the bottom is 102 / 2000 = 0.051 lower. The
    // whole-sheet case shows that only the offset wraps: its right edge stays 1 and does not turn
    // into 0.
    const Case cases[] = {
        {1000, 2000, {-600, -1428}, {100, 102}, 0.6f, 0.7f, 0.286f, 0.235f},
        {1000, 2000, {0, 0}, {1000, 2000}, 0, 1, 1, 0},
        // offsets beyond the sheet wrap around it
        {1000, 2000, {-1600, -2428}, {100, 102}, 0.6f, 0.7f, 0.786f, 0.735f},
    };
    for (const auto& c : cases) {
        const auto uv = kplResourcesBuilder::BuildQuadUVCoordinatesFromTavManagerData(c.W, c.H, c.pos, c.size);
        SCOPED_TRACE(testing::Message() << "pos " << c.pos.x << ", " << c.pos.y);
        // The corners come as top-left, bottom-left, top-right, bottom-right.
        EXPECT_NEAR(uv[0].x, c.uLeft, 1e-6);
        EXPECT_NEAR(uv[0].y, c.vTop, 1e-6);
        EXPECT_NEAR(uv[1].x, c.uLeft, 1e-6);
        EXPECT_NEAR(uv[1].y, c.vBottom, 1e-6);
        EXPECT_NEAR(uv[2].x, c.uRight, 1e-6);
        EXPECT_NEAR(uv[2].y, c.vTop, 1e-6);
        EXPECT_NEAR(uv[3].x, c.uRight, 1e-6);
        EXPECT_NEAR(uv[3].y, c.vBottom, 1e-6);
    }
}

TEST(ResourcesBuilder, AtlasOfTheGeneralIconNames) {
    const auto& names = kplGui3dSkinPro::GeneralIconNames();
    // The count matters because a name's place in the list is its cell. Adding or moving a name
    // shifts the icons after it, and 44 names fit the 8 x 6 = 48 cells of this sheet.
    ASSERT_EQ(names.size(), 44u);
    auto atlas = kplResourcesBuilder::BuildAtlas(Sheet(1024, 768), {128, 128}, names);
    ExpectVec4(atlas->Get("logo"), 0.125f, 1.0f / 6, 0, 1 - 1.0f / 6);
    ExpectVec4(atlas->Get(names[8]), 0.125f, 1.0f / 6, 0, 1 - 2.0f / 6);
    ExpectVec4(atlas->Get("switch_off"), 0.125f, 1.0f / 6, 0, 0); // cell 40: start of the sixth row
    ExpectVec4(atlas->Get("paste"), 0.125f, 1.0f / 6, 0.125f, 0);
    // a name given twice ends at its last cell
    auto twice = kplResourcesBuilder::BuildAtlas(Sheet(1024, 1024), {128, 128}, {"a", "b", "a"});
    ExpectVec4(twice->Get("a"), 0.125f, 0.125f, 0.25f, 0.875f);
    EXPECT_THROW(kplResourcesBuilder::BuildAtlas(nullptr, {128, 128}, names), kpl::kplException);
}

TEST(ResourcesBuilder, TexturesFromImageBytes) {
    // Having no bytes at all is an ordinary case that gives no texture, whereas undecodable bytes
    // below must also leave a log line.
    EXPECT_EQ(kplResourcesBuilder::BuildTexture2D(std::nullopt), nullptr);
    auto t = kplResourcesBuilder::BuildTexture2D(Png(64, 32));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 64);
    EXPECT_EQ(t->height(), 32);
    // bytes that are no picture give none and a log line, not a placeholder texture
    tavtest::LogCapture log;
    EXPECT_EQ(kplResourcesBuilder::BuildTexture2D(std::vector<std::uint8_t>{1, 2, 3, 4, 5}), nullptr);
    EXPECT_GE(log.Lines().size(), 1u);
}

TEST(TextureCache, KeysAreUniqueAndTexturesAreOwnedByTheCache) {
    kpl::Stage::ResourcesManager cache;
    // The two pictures differ in width, 4 against 8, so a texture's width later tells which bytes
    // it was made from.
    const auto red = Png(4, 2);
    const auto blue = Png(8, 8, {0, 0, 1, 1});
    auto image = cache.CreateTexture2D("12", red);
    auto selected = cache.CreateTexture2D("12_selected", blue);
    ASSERT_TRUE(image);
    ASSERT_TRUE(selected);
    EXPECT_NE(image, selected);
    EXPECT_EQ(cache.GetTexture2D("12"), image);
    EXPECT_EQ(cache.GetTexture2D("12_selected"), selected);
    EXPECT_EQ(cache.GetTexture2DKey(selected), "12_selected");
    EXPECT_EQ(cache.GetTexture2DKey(nullptr), "");
    EXPECT_EQ(cache.GetTexture2DKey(engine::Texture2D::Create(2, 2)), "");

    {
        // a duplicate key: logged, none, the cached texture stays
        tavtest::LogCapture log;
        EXPECT_EQ(cache.CreateTexture2D("12", blue), nullptr);
        EXPECT_EQ(log.Count("Texture2D with associated key 12 already exist"), 1u);
        EXPECT_EQ(cache.GetTexture2D("12"), image);
        EXPECT_EQ(image->width(), 4);
    }
    // a cached key ignores the bytes
    EXPECT_EQ(cache.GetOrCreateTexture2D("12", blue), image);
    auto made = cache.GetOrCreateTexture2D("13", blue);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->width(), 8);

    cache.DestoryTexture2D("missing"); // nothing
    // The three entries are 12, 12_selected and 13: neither the refused duplicate nor the missing
    // key changed the count.
    EXPECT_EQ(cache.count(), 3u);
    cache.DestroyTexture2D("13");
    // Removing a key destroys the texture itself, even though made still holds a pointer to it.
    // Whoever keeps such a pointer must expect it to go dead with the cache entry.
    EXPECT_TRUE(made->isDestroyed());
    EXPECT_EQ(cache.GetTexture2D("13"), nullptr);

    cache.DestroyAllResources();
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_TRUE(image->isDestroyed());
    EXPECT_TRUE(selected->isDestroyed());
    EXPECT_TRUE(cache.CreateTexture2D("12", red)); // the key is free again
}

TEST(TextureCache, BytesThatAreNoPictureAreNotCached) {
    kpl::Stage::ResourcesManager cache;
    tavtest::LogCapture log;
    // The bytes begin like a PNG but hold no picture, so a check of the first few bytes alone
    // would let them through.
    const std::vector<std::uint8_t> garbage{0x89, 'P', 'N', 'G', 0, 1, 2};
    EXPECT_EQ(cache.CreateTexture2D("7", garbage), nullptr);
    EXPECT_GE(log.Lines().size(), 1u);
    EXPECT_EQ(cache.GetTexture2D("7"), nullptr);
    EXPECT_EQ(cache.count(), 0u);
    // the key stays free for good bytes
    EXPECT_TRUE(cache.GetOrCreateTexture2D("7", Png(2, 2)));
}
