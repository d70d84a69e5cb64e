/*
 * Checks how pictures turn into textures and back, how pixels are read, written and uploaded, and
 * how textures are loaded by resource path. Most cases start from one small picture of six
 * different pixels, so a flipped row or a lost alpha shows up in a plain comparison. Hand-built
 * PNG and JPEG headers drive the refusals, which must leave an existing texture as it was. The
 * device tests compare a texture's own pixels with what OpenGL reads back from its texture object.
 * The decoder limits, the graphics device and the resources directory are shared by the whole
 * process, so tests that change them also put them back or shut them down.
 */
#include "tests/engine/render/RenderTestSupport.h"

#include "engine/render/DeviceCameraTexture.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/support/testing/LogCapture.h"

#include <GLES3/gl3.h>
#include <zlib.h>

using namespace engine;
using render_test::Near;

namespace {

// A 3 x 2 picture: bottom row red, green, blue; top row white, black, half-transparent grey.
std::shared_ptr<Texture2D> Pattern() {
    auto t = Texture2D::Create(3, 2);
    // The bottom row comes first: index 3 is the white pixel at (0, 1) and index 5 the grey one at
    // (2, 1). The grey pixel is the only one that needs an alpha channel.
    const std::vector<Color32> px = {{255, 0, 0, 255},     {0, 255, 0, 255}, {0, 0, 255, 255},
                                     {255, 255, 255, 255}, {0, 0, 0, 255},   {128, 128, 128, 128}};
    EXPECT_TRUE(t->SetPixels32(px));
    return t;
}

// A PNG of the given size whose header (with a correct check sum) is followed by one
// small compressed row and no end: only a decoder that trusts the header reads further.
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Appends one chunk: data length, four-letter type, data, check sum. Type and data are
    // gathered in `body` because the check sum covers both, while the length counts the data
    // alone.
    auto chunk = [&](const char* type, std::vector<std::uint8_t> data) {
        const std::uint32_t n = static_cast<std::uint32_t>(data.size());
        // PNG numbers are big-endian, so the highest byte goes first: the 13 bytes of IHDR data
        // give 0, 0, 0, 13.
        for (int shift : {24, 16, 8, 0}) png.push_back(static_cast<std::uint8_t>(n >> shift));
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        png.insert(png.end(), body.begin(), body.end());
        const auto crc = static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size())));
        for (int shift : {24, 16, 8, 0}) png.push_back(static_cast<std::uint8_t>(crc >> shift));
    };
    std::vector<std::uint8_t> ihdr;
    for (std::uint32_t v : {width, height})
        for (int shift : {24, 16, 8, 0}) ihdr.push_back(static_cast<std::uint8_t>(v >> shift));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, not interlaced
    chunk("IHDR", ihdr);
    chunk("IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    return png;
}

// A baseline JPEG header of the given size and a scan header, without tables or data.
std::vector<std::uint8_t> JpegHeader(std::uint16_t width, std::uint16_t height) {
    // The height comes before the width in a JPEG frame header, each as two bytes with the high
    // one first. 20000 is 0x4E20 and is written as 0x4E, 0x20.
    return {0xFF,
            0xD8,
            0xFF,
            0xC0,
            0x00,
            0x11,
            0x08,
            static_cast<std::uint8_t>(height >> 8),
            static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(width >> 8),
            static_cast<std::uint8_t>(width),
            0x03,
            0x01,
            0x11,
            0x00,
            0x02,
            0x11,
            0x01,
            0x03,
            0x11,
            0x01,
            0xFF,
            0xDA,
            0x00,
            0x0C,
            0x03,
            0x01,
            0x00,
            0x02,
            0x11,
            0x03,
            0x11,
            0x00,
            0x3F,
            0x00,
            0xFF,
            0xD9};
}

} // namespace

// The raw decoder output is checked as well as the round trip, because a row order wrong in both
// encoder and loader would cancel out and leave the final comparison equal.
TEST(Texture2DTest, PngRoundTripKeepsPixelsAndOrientation) {
    auto original = Pattern();
    const auto png = original->EncodeToPNG();
    ASSERT_FALSE(png.empty());
    // Picture files start with their top row: the decoder must see white first.
    ImageCodec::Image img;
    ASSERT_TRUE(ImageCodec::Decode(png.data(), png.size(), img));
    EXPECT_EQ(img.channels, 4);
    EXPECT_EQ(img.pixels[0], 255);
    // The second byte is what tells the rows apart: white starts 255, 255, while the red pixel of
    // the bottom row would start 255, 0.
    EXPECT_EQ(img.pixels[1], 255);

    auto decoded = Texture2D::Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->format(), TextureFormat::RGBA32);
    // Exact equality includes the grey pixel 128, 128, 128, 128, so its colour may not be scaled
    // by its alpha on the way through the file.
    EXPECT_EQ(decoded->GetPixels32(), original->GetPixels32());
}

TEST(Texture2DTest, APictureDecodedAlreadyLoadsLikeItsBytesAndAForgedOneIsRefused) {
    auto original = Pattern();
    const auto png = original->EncodeToPNG();
    ImageCodec::Image img;
    ASSERT_TRUE(ImageCodec::Decode(png.data(), png.size(), img));
    auto t = Texture2D::Create(1, 1);
    // Loading replaces the size as well as the pixels: the 1 x 1 texture becomes 3 x 2, with the
    // rows turned to bottom first again.
    ASSERT_TRUE(t->LoadImage(img));
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    EXPECT_EQ(t->GetPixels32(), original->GetPixels32());

    // pixels that do not fill the size claimed (or no size at all) change nothing
    ImageCodec::Image shortRows = img;
    // 3 x 2 pixels with 4 channels need 24 bytes; 23 are left, while width and height still claim
    // the full picture.
    shortRows.pixels.pop_back();
    ImageCodec::Image none;
    for (const ImageCodec::Image* bad : {&shortRows, &none}) {
        auto kept = Texture2D::Create(1, 1);
        EXPECT_FALSE(kept->LoadImage(*bad));
        EXPECT_EQ(kept->width(), 1);
    }
}

// Covers pictures without alpha: an RGB24 texture reads back as opaque and keeps its format
// through a PNG, and a JPEG gives RGB24 too.
TEST(Texture2DTest, OpaquePicturesDecodeAsRgb24AndJpegDecodes) {
    auto rgb = Texture2D::Create(2, 2, TextureFormat::RGB24);
    rgb->SetPixel(1, 0, Color(0, 1, 0, 0.2f)); // alpha is not stored
    EXPECT_EQ(Color32(rgb->GetPixel(1, 0)), Color32(0, 255, 0, 255));
    auto fromPng = Texture2D::Decode(rgb->EncodeToPNG());
    ASSERT_TRUE(fromPng);
    EXPECT_EQ(fromPng->format(), TextureFormat::RGB24);

    auto jpeg = render_test::ReadFixture("red_blue_16x8.jpg");
    ASSERT_FALSE(jpeg.empty());
    auto fromJpeg = Texture2D::Decode(jpeg);
    ASSERT_TRUE(fromJpeg);
    EXPECT_EQ(fromJpeg->width(), 16);
    EXPECT_EQ(fromJpeg->height(), 8);
    EXPECT_EQ(fromJpeg->format(), TextureFormat::RGB24);
    // JPEG is lossy, so the colours are compared with a tolerance of 12, at columns 2 and 13 of
    // 16, away from the middle.
    EXPECT_TRUE(Near(fromJpeg->GetPixel(2, 4), Color32(255, 0, 0, 255), 12));
    EXPECT_TRUE(Near(fromJpeg->GetPixel(13, 4), Color32(0, 0, 255, 255), 12));
}

// Both files must decode to the same bytes, so the passes of the interlaced one have to be put
// back in plain row order.
TEST(Texture2DTest, InterlacedPngDecodesLikeItsPlainTwin) {
    const auto plain = render_test::ReadFixture("rgba_9x9.png");
    const auto interlaced = render_test::ReadFixture("rgba_9x9_interlaced.png");
    ImageCodec::Image a, b;
    ASSERT_TRUE(ImageCodec::Decode(plain.data(), plain.size(), a));
    ASSERT_TRUE(ImageCodec::Decode(interlaced.data(), interlaced.size(), b));
    EXPECT_EQ(b.width, 9);
    EXPECT_EQ(b.channels, 4);
    // Comparing the whole buffers covers all 81 pixels. The fixed value below also pins the result
    // itself, which two equally wrong decodes would not match.
    EXPECT_EQ(a.pixels, b.pixels);
    // top row first: the pixel at (1, 0) is (28, 0, 14, 255)
    EXPECT_EQ(std::vector<std::uint8_t>(b.pixels.begin() + 4, b.pixels.begin() + 8),
              (std::vector<std::uint8_t>{28, 0, 14, 255}));
}

TEST(Texture2DTest, FailedDecodeIsReportedAndKeepsTheTexture) {
    auto png = Pattern()->EncodeToPNG();
    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    // A PNG header claiming 100000 x 1 pixels: refused before any allocation.
    std::vector<std::uint8_t> huge = png;
    // The width starts at byte 16 of a PNG: 8 bytes of signature, 4 of chunk length and 4 of chunk
    // type come before it. 0x000186A0 is 100000.
    huge[16] = 0x00;
    huge[17] = 0x01;
    huge[18] = 0x86;
    huge[19] = 0xA0; // width 100000
    // The cases fail at different stages: no bytes at all, bytes that are no picture, a real
    // picture cut in half, and a header with an excessive size.
    const std::vector<std::vector<std::uint8_t>> cases = {{}, {1, 2, 3, 4, 5}, truncated, huge};
    for (const auto& bytes : cases) {
        tavtest::LogCapture log;
        std::string error;
        EXPECT_FALSE(Texture2D::Decode(bytes, &error)) << bytes.size();
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(log.Contains("not decoded"));

        // The same bytes are then given to a texture that already holds a picture, which must keep
        // both its size and its pixels.
        auto existing = Pattern();
        const auto before = existing->GetPixels32();
        EXPECT_FALSE(existing->LoadImage(bytes));
        EXPECT_EQ(existing->width(), 3);
        EXPECT_EQ(existing->GetPixels32(), before);
    }
}

// Pictures from a server or a project: a damaged JPEG (no quantisation table, a scan naming
// a Huffman table never defined) and headers larger than the limits are refused from what
// the header says, with one log line, and the texture keeps what it had.
TEST(Texture2DTest, DamagedAndOversizedPicturesAreRefusedWithOneLogLine) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        // Text that must occur in the error, so that a case refused for some other reason does not
        // pass.
        const char* why;
    };
    // 8193 x 1 is one past the limit in width alone, so each side is checked by itself and not
    // only the area. The 1 x 1 PNG has a permitted size and gets as far as its missing data, which
    // shows that the hand-built header is well formed.
    const Case cases[] = {
        {render_test::ReadFixture("undefined_huffman_table.jpg"), "not defined"},
        {PngHeader(20000, 20000), "20000 x 20000 pixels is larger than the allowed 8192 x 8192"},
        {PngHeader(8193, 1), "8193 x 1 pixels"},
        {JpegHeader(20000, 20000), "20000 x 20000 pixels"},
        {JpegHeader(0, 16), "Empty JPEG image"},
        {PngHeader(1, 1), "Not enough image data"},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.bytes.empty());
        auto existing = Pattern();
        const auto before = existing->GetPixels32();
        // Capture starts after the pattern is built, so the count below concerns the load alone.
        tavtest::LogCapture log;
        std::string error;
        EXPECT_FALSE(existing->LoadImage(c.bytes, &error)) << c.why;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.why << ": " << error;
        // Exactly one line: the decoder and the texture may not both report the same failure.
        EXPECT_EQ(log.Lines().size(), 1u) << c.why;
        EXPECT_EQ(existing->GetPixels32(), before);
    }
}

TEST(Texture2DTest, TheSizeLimitIsASetting) {
    const auto jpeg = render_test::ReadFixture("red_blue_16x8.jpg");
    // This is a copy, so it still holds the old values when they are put back at the end. The
    // checks in between are EXPECT, which carry on after a failure, so the restoring call is still
    // reached.
    const ImageCodec::Limits defaults = ImageCodec::limits();
    EXPECT_EQ(defaults.maxWidth, 8192);
    EXPECT_EQ(defaults.maxHeight, 8192);
    ImageCodec::Image img;
    std::string error;
    // The picture is 16 x 8: its width equals the limit and only its height is over, by one.
    ImageCodec::set_limits({16, 7});
    EXPECT_FALSE(ImageCodec::Decode(jpeg.data(), jpeg.size(), img, &error));
    EXPECT_NE(error.find("16 x 8"), std::string::npos) << error;
    EXPECT_TRUE(img.pixels.empty());
    // A limit equal to the picture's size lets it through, so the limits are inclusive.
    ImageCodec::set_limits({16, 8});
    EXPECT_TRUE(ImageCodec::Decode(jpeg.data(), jpeg.size(), img, &error));
    ImageCodec::set_limits(defaults);
}

TEST(Texture2DTest, PixelAccessClampsAndRefusesWrongLengths) {
    auto t = Pattern();
    EXPECT_EQ(Color32(t->GetPixel(-5, -5)), Color32(255, 0, 0, 255)); // clamped to (0, 0)
    // (99, 99) is clamped to the last pixel, (2, 1).
    EXPECT_EQ(Color32(t->GetPixel(99, 99)), Color32(128, 128, 128, 128));
    const auto before = t->GetPixels32();
    tavtest::LogCapture log;
    // Five colours for six pixels: a list of the wrong length is refused whole, with no partial
    // write.
    EXPECT_FALSE(t->SetPixels(std::vector<Color>(5, Color::white())));
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_EQ(t->GetPixels32(), before);
    // Float colours are clamped and rounded half to even on the way to bytes.
    t->SetPixel(0, 0, Color(2.0f, -1.0f, 0.5f, 1.0f));
    // 2.0 is clamped to 1 and gives 255, -1.0 is clamped to 0, and 0.5 x 255 = 127.5 goes to the
    // even neighbour, 128.
    EXPECT_EQ(Color32(t->GetPixel(0, 0)), Color32(255, 0, 128, 255));
    ASSERT_EQ(t->GetPixels().size(), 6u);
}

TEST(Texture2DTest, ABlockWriteFillsItsRectangleAndARectangleOutsideIsRefused) {
    auto t = Texture2D::Create(4, 3);
    const Color32 a(10, 20, 30, 40), b(50, 60, 70, 80);
    // a 2 x 2 block at (1, 1): bottom row first
    ASSERT_TRUE(t->SetPixels32(1, 1, 2, 2, std::vector<Color32>{a, b, b, a}));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
            // The block {a, b, b, a} puts `a` at (1, 1) and (2, 2) and `b` at (2, 1) and (1, 2).
            // The two comparisons agree exactly on that diagonal. Outside the block the new
            // texture is still transparent black.
            const Color32 want = !inside ? Color32(0, 0, 0, 0) : ((x == 1) == (y == 1) ? a : b);
            EXPECT_EQ(Color32(t->GetPixel(x, y)), want) << x << ", " << y;
        }
    auto rgb = Texture2D::Create(2, 1, TextureFormat::RGB24);
    ASSERT_TRUE(rgb->SetPixels32(1, 0, 1, 1, std::vector<Color32>{a}));
    // RGB24 has no room for the alpha of 40, so the pixel reads back as opaque.
    EXPECT_EQ(Color32(rgb->GetPixel(1, 0)), Color32(10, 20, 30, 255));

    struct Refused {
        int x, y, width, height;
        std::size_t pixels;
    };
    // 3 + 2 goes past the width of 4, and 2 + 2 past the height of 3. The 5 x 3 case has the right
    // number of pixels but is too wide. In the last case the product of the sides, cut to 32 bits,
    // is 1 and would match the single pixel given, so the check must not rely on a wrapped
    // product.
    const Refused refused[] = {
        {3, 0, 2, 1, 2},  {0, 2, 1, 2, 2}, {-1, 0, 1, 1, 1}, {0, -1, 1, 1, 1},
        {0, 0, -1, 1, 0}, {0, 0, 2, 2, 3}, {0, 0, 5, 3, 15}, {0, 0, 0x7fffffff, 0x7fffffff, 1},
    };
    const auto before = t->GetPixels32();
    for (const Refused& r : refused) {
        tavtest::LogCapture log;
        EXPECT_FALSE(t->SetPixels32(r.x, r.y, r.width, r.height, std::vector<Color32>(r.pixels, a)))
            << r.x << ", " << r.y << ", " << r.width << " x " << r.height;
        EXPECT_TRUE(log.Contains("refused"));
    }
    EXPECT_EQ(t->GetPixels32(), before);
    // An empty block may start right at the far corner, since 4 + 0 and 3 + 0 do not go past the
    // edges. It succeeds and writes nothing.
    EXPECT_TRUE(t->SetPixels32(4, 3, 0, 0, {}));
    EXPECT_EQ(t->GetPixels32(), before);
}

TEST(Texture2DTest, DestroyEmptiesAndIsHarmlessTwice) {
    auto t = Pattern();
    t->Destroy();
    t->Destroy();
    EXPECT_TRUE(t->isDestroyed());
    EXPECT_EQ(t->width(), 0);
    EXPECT_TRUE(t->EncodeToPNG().empty());
    // The bytes come from a fresh, valid picture, so only the destroyed state can make this fail:
    // a destroyed texture cannot be revived by loading.
    EXPECT_FALSE(t->LoadImage(Pattern()->EncodeToPNG()));
}

TEST(Texture2DTest, KindsTellTexturesApart) {
    Texture2D plain(1, 1);
    RenderTexture target(4, 4, 0);
    DeviceCameraTexture camera;
    EXPECT_EQ(plain.kind(), Texture::Kind::Texture2D);
    EXPECT_EQ(target.kind(), Texture::Kind::RenderTexture);
    EXPECT_EQ(camera.kind(), Texture::Kind::DeviceCamera);
    // A depth of 7 bits is raised to 16, while 24 and 0 are kept; 0 means no depth buffer.
    EXPECT_EQ(RenderTexture(8, 8, 7).depth(), 16);
    EXPECT_EQ(RenderTexture(8, 8, 24).depth(), 24);
    EXPECT_EQ(RenderTexture(8, 8, 0).depth(), 0);
}

class RenderTextureTest : public render_test::HeadlessTest {};

TEST_F(RenderTextureTest, CreateReleaseAndReadBackIntoATexture) {
    // Runs once without and once with a depth buffer, as both must create, read back and release
    // alike.
    for (int depth : {0, 24}) {
        auto rt = RenderTexture::Create(8, 4, depth);
        EXPECT_FALSE(rt->IsCreated());
        // The static `Create` above only makes the object; this call makes its device side, which
        // is why `IsCreated` is false before it.
        ASSERT_TRUE(rt->Create());
        EXPECT_TRUE(rt->IsCreated());
        // A new render texture is cleared to transparent black.
        RenderTexture::set_active(rt);
        EXPECT_EQ(RenderTexture::active(), rt);
        auto t = Texture2D::Create(8, 4, TextureFormat::RGB24);
        ASSERT_TRUE(t->ReadPixels(Rect(0, 0, 8, 4), 0, 0));
        // The target is transparent, but the copy is RGB24 and so reads alpha 255.
        EXPECT_EQ(Color32(t->GetPixel(6, 1)), Color32(0, 0, 0, 255));
        // Reading a part that sticks out of the picture copies only the inside.
        auto part = Texture2D::Create(4, 4);
        // Of the 8 x 4 target only columns 6 to 7 and rows 2 to 3 lie inside the rectangle, so 2 x
        // 2 pixels are copied and the call still succeeds.
        EXPECT_TRUE(part->ReadPixels(Rect(6, 2, 10, 10), 1, 1));
        // The target is made inactive before its device side is released, so nothing is left
        // reading from a released target.
        RenderTexture::set_active(nullptr);
        rt->Release();
        EXPECT_FALSE(rt->IsCreated());
        // Release is not final: the same object can be created again.
        EXPECT_TRUE(rt->Create());
    }
}

// What the device holds of a texture, read through a frame buffer, bottom row first.
std::vector<Color32> DevicePixels(Texture2D& t) {
    // Needs a current context on the calling thread, as it talks to OpenGL directly. It leaves
    // frame buffer 0 bound.
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.glTexture(), 0);
    // The buffer starts as zeros, so if the frame buffer is not complete the result is transparent
    // black and does not match the pictures compared here.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(t.width()) * static_cast<std::size_t>(t.height()) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        glReadPixels(0, 0, t.width(), t.height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    std::vector<Color32> out;
    // Written as `i + 3 < size` so that an empty buffer gives no turn; `size - 3` would wrap
    // around, as the size is unsigned.
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        out.emplace_back(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
    return out;
}

class Texture2DDeviceTest : public render_test::HeadlessTest {};

// Whatever mix of block and other writes came before, the device holds after `Apply` the
// pixels the texture holds: a block written after an upload, blocks apart, a block beside
// a single pixel, blocks written before the first upload and a block of a texture whose
// device went and came back.
TEST_F(Texture2DDeviceTest, AnAppliedTextureHoldsItsPixelsOnTheDeviceAfterBlockWrites) {
    // Green has alpha 128, so the comparison also notices alpha that does not reach the device.
    const Color32 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}};
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so the colours are passed
        // in as arguments.
        void (*write)(Texture2D& t, Color32 red, Color32 green, Color32 blue);
    };
    const Case cases[] = {
        {"one block",
         [](Texture2D& t, Color32 red, Color32, Color32) {
             // Uploading first leaves the block as the only change still waiting when the loop
             // calls `Apply`.
             t.Apply();
             EXPECT_TRUE(t.SetPixels32(5, 2, 3, 2, std::vector<Color32>(6, red)));
         }},
        {"two blocks apart, one upload",
         [](Texture2D& t, Color32 red, Color32 green, Color32) {
             t.Apply();
             EXPECT_TRUE(t.SetPixels32(0, 0, 2, 1, std::vector<Color32>(2, red)));
             // This block touches the far corner of the 8 x 6 texture, away from the first one; a
             // single upload has to carry both.
             EXPECT_TRUE(t.SetPixels32(6, 4, 2, 2, std::vector<Color32>{green, red, red, green}));
         }},
        {"a pixel and a block",
         [](Texture2D& t, Color32 red, Color32, Color32 blue) {
             t.Apply();
             // The pixel lies outside the block, so uploading the block's rectangle alone would
             // lose it.
             t.SetPixel(0, 5, blue);
             EXPECT_TRUE(t.SetPixels32(3, 3, 1, 1, std::vector<Color32>{red}));
         }},
        {"blocks before the first upload",
         [](Texture2D& t, Color32, Color32 green, Color32 blue) {
             EXPECT_TRUE(t.SetPixels32(1, 1, 2, 2, std::vector<Color32>(4, green)));
             t.Apply();
             EXPECT_TRUE(t.SetPixels32(4, 0, 1, 6, std::vector<Color32>(6, blue)));
         }},
        {"a block after the device came back",
         [](Texture2D& t, Color32 red, Color32, Color32) {
             t.Apply();
             // Shutdown takes the device's copy of the texture with it. After the new start the
             // whole picture has to go up, not just the row written below.
             GraphicsDevice::Shutdown();
             std::string error;
             // A failed ASSERT leaves only this lambda; the loop in the test goes on.
             ASSERT_TRUE(GraphicsDevice::InitHeadless(64, 64, &error)) << error;
             EXPECT_TRUE(t.SetPixels32(2, 5, 6, 1, std::vector<Color32>(6, red)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = Texture2D::Create(8, 6);
        std::vector<Color32> base;
        // The largest red value is 47 x 5 = 235, which fits a byte, so all 48 pixels differ and a
        // shifted upload is noticed.
        for (int i = 0; i < 48; ++i) base.emplace_back(static_cast<std::uint8_t>(i * 5), 40, 90, 255);
        ASSERT_TRUE(t->SetPixels32(base));
        c.write(*t, colours[0], colours[1], colours[2]);
        t->Apply();
        EXPECT_EQ(DevicePixels(*t), t->GetPixels32());
        // and the next block after that upload
        ASSERT_TRUE(t->SetPixels32(7, 5, 1, 1, std::vector<Color32>{colours[2]}));
        // A second round with one corner pixel shows that changes are still tracked after an
        // upload has used up the earlier ones.
        t->Apply();
        EXPECT_EQ(DevicePixels(*t), t->GetPixels32());
    }
}

// A device started aside (its context made on a thread of its own) is not ready until it
// is awaited, while the screen has its size at once; a texture applied meanwhile is on the
// device after the wait, whose context is current here. A start nobody awaited ends with
// Shutdown, and without one the wait answers whether a device is ready.
TEST(GraphicsDeviceStartTest, ATextureMadeWhileTheDeviceStartsIsOnItOnceItIsAwaited) {
    // Starts from no device, whatever an earlier test may have left behind.
    GraphicsDevice::Shutdown();
    GraphicsDevice::StartHeadless(48, 32);
    EXPECT_TRUE(GraphicsDevice::starting());
    EXPECT_FALSE(GraphicsDevice::isReady());
    EXPECT_EQ(Screen::width(), 48);
    EXPECT_EQ(Screen::height(), 32);
    auto t = Pattern();
    // No device is ready yet, so this upload has to be held over until the wait is done.
    t->Apply();
    std::string error;
    // A machine without a headless context skips the test instead of failing it.
    if (!GraphicsDevice::AwaitHeadless(&error)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << error;
    EXPECT_FALSE(GraphicsDevice::starting());
    ASSERT_TRUE(GraphicsDevice::isReady());
    // `DevicePixels` makes its OpenGL calls on this thread, so a match also shows that the context
    // is current here.
    EXPECT_EQ(DevicePixels(*t), t->GetPixels32());
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(GraphicsDevice::ReadScreenPixels(rgba, w, h));
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 32);

    GraphicsDevice::Shutdown();
    GraphicsDevice::StartHeadless(16, 16);
    GraphicsDevice::Shutdown();
    EXPECT_FALSE(GraphicsDevice::starting());
    EXPECT_FALSE(GraphicsDevice::isReady());
    // Nothing is starting and no device is ready, so the wait returns false at once; after the
    // full start below the same call returns true.
    EXPECT_FALSE(GraphicsDevice::AwaitHeadless());
    ASSERT_TRUE(GraphicsDevice::InitHeadless(16, 16, &error)) << error;
    EXPECT_TRUE(GraphicsDevice::AwaitHeadless());
    GraphicsDevice::Shutdown();
    // The starts above changed the screen size, which must not carry over into later tests.
    Screen::Reset();
}

#include "platform/Paths.h"

#include <filesystem>
#include <fstream>

TEST(Texture2DTest, LoadByResourcePathCachesWhileAliveAndReportsBadFiles) {
    const auto dir = std::filesystem::temp_directory_path() / "tav_texture_load_test";
    // The directory name is fixed, so files left by a run that was cut short are removed first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "pics");
    const auto png = Pattern()->EncodeToPNG();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(dir / "pics" / "pattern.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(dir / "pics" / "broken.png", std::ios::binary) << "not a picture";
    platform::SetResourcesDir(dir);
    {
        tavtest::LogCapture log;
        EXPECT_EQ(Texture2D::Load("pics/missing"), nullptr);
        EXPECT_EQ(Texture2D::Load("../outside"), nullptr);
        // A missing file and a path leading out of the resources give null without a log line.
        // This must be checked before the broken file is loaded, since that one does log.
        EXPECT_TRUE(log.Lines().empty());
        EXPECT_EQ(Texture2D::Load("pics/broken"), nullptr);
        EXPECT_TRUE(log.Contains("pics/broken"));
    }
    // The path is given without its extension; the file on disk is pattern.png.
    auto t = Texture2D::Load("pics/pattern");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->GetPixels32(), Pattern()->GetPixels32());
    // `t` keeps the texture alive, so the second load returns the same object and not a new
    // decode.
    EXPECT_EQ(Texture2D::Load("pics/pattern"), t);
    t->Destroy();
    auto again = Texture2D::Load("pics/pattern");
    ASSERT_TRUE(again);
    // `t` still holds the destroyed texture, so its address cannot be reused and the comparison
    // proves that a new object was made. A destroyed texture is not served from the cache.
    EXPECT_NE(again, t);
    EXPECT_EQ(again->width(), 3);
    platform::SetResourcesDir({});
    std::filesystem::remove_all(dir);
}
