// The QR reader on a fake camera snapshot widget: the captured square, the decode on a
// worker thread with its result on the main thread, codes read while nobody listens,
// and one decode at a time; the built-in decoder on real QR pictures.
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/DeviceCameraTexture.h"
#include "engine/render/Texture2D.h"
#include "platform/Clock.h"
#include "services/vnQRCode.h"
#include "services/vnThread.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"

// Defined ahead of the ZXing headers, because a macro set after them would not change what they
// declare here.
#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Stands in for the camera widget. A test steers it through two members, playing and texture; the
// other overrides are stubs or plain event holders.
class FakeSnapshot final : public kplIGui3dCameraSnapshotProController {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    bool isInPlay() const override { return playing; }
    engine::DeviceCameraTexture* cameraTexture() const override { return texture.get(); }
    void Play() override { playing = true; }
    void Pause() override { playing = false; }
    void Stop() override { playing = false; }
    // No picture comes from here or from CreateTexture2D, so the pixels a decoder receives can
    // only have been taken from cameraTexture().
    std::shared_ptr<engine::Texture2D> GetSnapshot(bool) override { return nullptr; }
    void setVisibleArea(const engine::Vector2&) override {}
    EKplCameraSnapshotMode snapshotMode() const override { return EKplCameraSnapshotMode::QrCode; }
    void set_snapshotMode(EKplCameraSnapshotMode) override {}
    kplGui3dCameraSnapshotProEvent& onSnapshotCallback() override { return snapshot; }
    kplGui3dCameraSnapshotProEvent& onDeleteSnapshotCallback() override { return deleted; }
    // The size is read from the texture at each call, so a new frame set by SetCamera changes the
    // widget's size with it. The texture must not be null here.
    int width() const override { return texture->width(); }
    int height() const override { return texture->height(); }
    std::shared_ptr<engine::Texture2D> CreateTexture2D(float, kplImageUtility::ImageFilterMode) override {
        return nullptr;
    }
    kplGui3dCameraSnapshotImageProEvent& onImageWebCamChangeSize() override { return firstPicture; }
    bool isBackgroundTrasparent() const override { return false; }
    void set_isBackgroundTrasparent(bool) override {}

    // True from the start, so a test that doesn't care about play state needs no Play() call.
    bool playing = true;
    kplGui3dCameraSnapshotProEvent snapshot, deleted;
    kplGui3dCameraSnapshotImageProEvent firstPicture;
    std::unique_ptr<engine::DeviceCameraTexture> texture = std::make_unique<engine::DeviceCameraTexture>();
};

// A decoder that records what it is given and answers as told; with `hold` set it
// waits for Release before answering.
class FakeDecoder final : public vnQRCodeDecoder {
public:
    // Runs on the worker thread. The count and the picture are stored under one lock, so whoever
    // sees the new count also sees the matching pixels and size.
    std::optional<std::string> Decode(const std::vector<engine::Color32>& pixels, int width, int height) override {
        std::unique_lock lock(mutex);
        ++running;
        // Decodes can overlap here only while hold is set: the wait below then gives up the mutex
        // and lets a second call in. With hold off the mutex is kept to the end and calls pass one
        // after another.
        maxRunning = std::max(maxRunning, running);
        ++calls;
        lastPixels = pixels;
        lastWidth = width;
        lastHeight = height;
        // Wakes WaitCalls before this call blocks itself. Without it a test waiting for a held
        // decode to begin would sleep until its timeout.
        cv.notify_all();
        cv.wait(lock, [&] { return !hold; });
        // Counted down before the throw, so a failing decode doesn't stay counted as running.
        --running;
        if (fail) throw std::runtime_error("broken picture");
        return answer;
    }
    // A call counts from its start, not its end, so a true result says nothing about the answer
    // being in; Settle covers that. Returns false if n calls have not begun within ten seconds.
    bool WaitCalls(int n) {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, 10s, [&] { return calls >= n; });
    }
    // The flag changes under the mutex, so a decode about to wait can't miss it. All waiters are
    // woken because WaitCalls and Decode share one condition variable. Calling it with nothing
    // held does no harm, which lets TearDown call it after every test.
    void Release() {
        std::lock_guard lock(mutex);
        hold = false;
        cv.notify_all();
    }
    int Calls() {
        std::lock_guard lock(mutex);
        return calls;
    }

    std::mutex mutex;
    std::condition_variable cv;
    // Empty stands for a picture in which no code was found.
    std::optional<std::string> answer;
    bool fail = false;
    bool hold = false;
    int calls = 0;
    int running = 0;
    int maxRunning = 0;
    std::vector<engine::Color32> lastPixels;
    int lastWidth = 0, lastHeight = 0;
};

class QRCodeTest : public ::testing::Test {
protected:
    // The component gets the plain address of a fixture member, so it must be gone before the
    // fixture's members are destroyed; TearDown sees to that by dropping the world.
    void SetUp() override {
        qr = world->CreateObject("qr")->AddComponent<vnQRCode>();
        qr->set_camController(&snapshot);
        qr->set_barReader(decoder);
    }
    // The order matters. A decode still held would keep its worker from ending, so it is released
    // first; then the workers are awaited, and only then does the world with the component go
    // away.
    void TearDown() override {
        decoder->Release();
        ASSERT_TRUE(vnThread::WaitForWorkers(10s));
        world.reset();
    }
    // Paints each pixel with its own coordinates, so that a test can tell where a captured pixel
    // came from. Red and green hold the low eight bits of x and y, blue their higher bits in two
    // halves. For (479, 399) that is red 223, green 143, blue 1 + 16 = 17.
    void SetCamera(int width, int height) {
        engine::Texture2D frame(width, height);
        std::vector<engine::Color32> pixels;
        pixels.reserve(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.emplace_back(static_cast<std::uint8_t>(x & 0xff), static_cast<std::uint8_t>(y & 0xff),
                                    static_cast<std::uint8_t>((x >> 8) | ((y >> 8) << 4)), 255);
        frame.SetPixels32(pixels);
        snapshot.texture->SetFrame(frame);
    }
    // Steps frames; a decode that ended hands its result over at the next frame's start.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The world runs on the fake clock, so time passes only here, 16 ms for each step and
            // however long the machine takes.
            clock.Advance(16ms);
            world->Step();
        }
    }
    // Steps until the running decode has ended and its result is in.
    void Settle() {
        // Waiting alone isn't enough: the finished result reaches the component in the frame
        // stepped next. A failed assertion leaves this helper only, not the test that called it.
        ASSERT_TRUE(vnThread::WaitForWorkers(10s));
        Frames(1);
    }

    // Declared before the world, whose initializer takes its address; members are built in this
    // order.
    platform::FakeClock clock;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(&clock);
    FakeSnapshot snapshot;
    std::shared_ptr<FakeDecoder> decoder = std::make_shared<FakeDecoder>();
    vnQRCode* qr = nullptr;
    tavtest::LogCapture log;
};

// The expected square has two thirds of the shorter side: 480 * 2 / 3 = 320. Centred in 640 x 480
// it starts at (640 - 320) / 2 = 160 and (480 - 320) / 2 = 80.
TEST_F(QRCodeTest, DecodesTheCentredSquareAndReportsTheTextOnceOnTheMainThread) {
    SetCamera(640, 480);
    decoder->answer = "tav://connect?host=example";
    std::vector<std::string> texts;
    const auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    qr->onQRCodeDecoded() += [&](const std::string& t) {
        texts.push_back(t);
        onMain = onMain && std::this_thread::get_id() == mainThread;
    };
    Frames(1);
    ASSERT_TRUE(decoder->WaitCalls(1));
    EXPECT_EQ(qr->blockWidth(), 320);
    EXPECT_EQ(decoder->lastWidth, 320);
    EXPECT_EQ(decoder->lastHeight, 320);
    // the square's pixel (x, y) is the camera's (160 + x, 80 + y), bottom row first
    auto at = [&](int x, int y) { return decoder->lastPixels[static_cast<std::size_t>(x + y * 320)]; };
    // The four corners catch a shifted, mirrored or wrongly sized square. The uneven point (17,
    // 200) also catches swapped axes, since it must show camera pixel (177, 280).
    for (auto [x, y] : {std::pair{0, 0}, {319, 0}, {0, 319}, {319, 319}, {17, 200}}) {
        const int cx = 160 + x, cy = 80 + y;
        EXPECT_EQ(at(x, y).r, cx & 0xff);
        EXPECT_EQ(at(x, y).g, cy & 0xff);
        EXPECT_EQ(at(x, y).b, (cx >> 8) | ((cy >> 8) << 4));
        EXPECT_EQ(at(x, y).a, 255);
    }
    Settle();
    // Leaves time for the report after the result is in. A second report of the same text would
    // show up as another entry.
    Frames(16);
    EXPECT_EQ(texts, std::vector<std::string>{"tav://connect?host=example"});
    EXPECT_TRUE(onMain);
}

// Either side at 100 is enough to refuse the picture, which is why 640 x 100 and 100 x 480 are
// tried beside the small ones.
TEST_F(QRCodeTest, ACameraPictureOf100PixelsOrLessIsNeverDecoded) {
    for (auto [w, h] : {std::pair{100, 100}, {640, 100}, {100, 480}, {64, 48}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        SetCamera(w, h);
        Frames(24);
        EXPECT_EQ(decoder->Calls(), 0);
        EXPECT_EQ(qr->blockWidth(), 0);
    }
    SetCamera(101, 101);
    // One frame is enough: the cases above stepped 4 * 24 = 96 frames, a multiple of eight, so
    // this frame has the same place in the eight-frame rhythm as a test's first one.
    Frames(1);
    EXPECT_TRUE(decoder->WaitCalls(1));
    // Two thirds of 101 is 67.3, cut down to 67.
    EXPECT_EQ(qr->blockWidth(), 67);
}

TEST_F(QRCodeTest, NothingIsCapturedWhileTheCameraIsNotPlayingOrWithoutAWidget) {
    SetCamera(640, 480);
    snapshot.playing = false;
    Frames(24);
    qr->set_camController(nullptr);
    // Playing is switched back on only after the widget is taken away, so in the second half the
    // missing widget is the sole reason for not capturing. The one check at the end covers both
    // halves, as the count never falls.
    snapshot.playing = true;
    Frames(24);
    EXPECT_EQ(decoder->Calls(), 0);
}

TEST_F(QRCodeTest, ACodeReadWhileNobodyListensIsDroppedAndCapturingGoesOn) {
    SetCamera(640, 480);
    decoder->answer = "first";
    Frames(1);
    ASSERT_TRUE(decoder->WaitCalls(1));
    Settle();
    Frames(8); // the report step drops it
    EXPECT_TRUE(log.Contains("dropped"));

    std::vector<std::string> texts;
    // Added only after the first code was dropped. Had that code been kept for a later listener,
    // the list at the end would also hold "first".
    qr->onQRCodeDecoded() += [&](const std::string& t) { texts.push_back(t); };
    decoder->answer = "second";
    Frames(8);
    ASSERT_TRUE(decoder->WaitCalls(2));
    Settle();
    Frames(8);
    EXPECT_EQ(texts, std::vector<std::string>{"second"});
}

TEST_F(QRCodeTest, OneDecodeRunsAtATimeAndErrorsCountAsNoCode) {
    SetCamera(640, 480);
    // With both flags set the decoder first blocks and then throws, so one decode covers the
    // long-running case and the failing one.
    decoder->hold = true;
    decoder->fail = true;
    std::vector<std::string> texts;
    qr->onQRCodeDecoded() += [&](const std::string& t) { texts.push_back(t); };
    Frames(1);
    ASSERT_TRUE(decoder->WaitCalls(1));
    Frames(64); // eight more eighth frames while the decode is held
    // The held decode has given up the mutex while waiting, so a second one would get in and raise
    // this count.
    EXPECT_EQ(decoder->Calls(), 1);
    EXPECT_TRUE(qr->isDecodeRunning());
    decoder->Release();
    Settle();
    // The running mark must be cleared after an exception too, or no later picture would be
    // decoded.
    EXPECT_FALSE(qr->isDecodeRunning());
    EXPECT_TRUE(log.Contains("broken picture"));
    decoder->fail = false;
    decoder->answer = "after the error";
    Frames(8);
    ASSERT_TRUE(decoder->WaitCalls(2));
    Settle();
    Frames(8);
    EXPECT_EQ(decoder->maxRunning, 1);
    EXPECT_EQ(texts, std::vector<std::string>{"after the error"});
}

// The built-in decoder on a QR code drawn into the middle of a camera picture.
std::unique_ptr<engine::Texture2D> QrPicture(const std::string& text, int width, int height, int side, bool inverted) {
    // Later steps use the matrix's own width and height, not side. The matrix must fit into the
    // picture, since a larger one would give negative offsets.
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).encode(text, side, side);
    auto frame = std::make_unique<engine::Texture2D>(width, height);
    // Inversion swaps the two shades for the whole picture, so the margin around the code turns
    // black as well.
    const std::uint8_t paper = inverted ? 0 : 255, ink = inverted ? 255 : 0;
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * height, {paper, paper, paper, 255});
    // For a 180 wide matrix in a 240 x 240 picture both offsets are 30. Matrix row 0 then lands in
    // pixel row 240 - 1 - 30 = 209, because texture rows count from the bottom.
    const int x0 = (width - bits.width()) / 2, y0 = (height - bits.height()) / 2;
    for (int y = 0; y < bits.height(); ++y)
        for (int x = 0; x < bits.width(); ++x)
            if (bits.get(x, y)) // the matrix's rows come from the top
                pixels[static_cast<std::size_t>(height - 1 - (y0 + y)) * width + x0 + x] = {ink, ink, ink, 255};
    frame->SetPixels32(pixels);
    return frame;
}

TEST(QRCodeDecoderTest, TheBuiltInDecoderReadsPlainAndInvertedCodes) {
    auto decoder = vnQRCodeDecoder::Create();
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        const auto picture = QrPicture("tav://login?user=ada&host=10.0.0.7", 240, 240, 180, inverted);
        EXPECT_EQ(decoder->Decode(picture->GetPixels32(), 240, 240), "tav://login?user=ada&host=10.0.0.7");
    }
    const engine::Texture2D blank(64, 64);
    EXPECT_EQ(decoder->Decode(blank.GetPixels32(), 64, 64), std::nullopt);
    // The 64 * 64 = 4096 pixels don't match a 10 x 10 picture. That is an error by the caller and
    // throws, unlike a picture without a code, which gives an empty result.
    EXPECT_THROW(decoder->Decode(blank.GetPixels32(), 10, 10), std::exception);
}

// No decoder is set here, so the component has to read the picture with the one it has by itself.
TEST(QRCodeDecoderTest, AQrCodeBeforeTheCameraIsReportedThroughTheComponent) {
    platform::FakeClock clock;
    engine::World world(&clock);
    FakeSnapshot snapshot;
    // The 240 wide code covers x 200 to 439 and y 120 to 359, which lies inside the captured
    // square of x 160 to 479 and y 80 to 399.
    snapshot.texture->SetFrame(*QrPicture("code on camera", 640, 480, 240, false));
    auto* qr = world.CreateObject("qr")->AddComponent<vnQRCode>();
    qr->set_camController(&snapshot);
    std::vector<std::string> texts;
    qr->onQRCodeDecoded() += [&](const std::string& t) { texts.push_back(t); };
    // Ends with the first text, or after 200 frames so that a code never read fails the test
    // instead of hanging it.
    for (int i = 0; i < 200 && texts.empty(); ++i) {
        clock.Advance(16ms);
        world.Step();
        if (qr->isDecodeRunning()) {
            // A real decode takes real time while the clock is fake. Without this wait all 200
            // frames could be over before the worker is done.
            ASSERT_TRUE(vnThread::WaitForWorkers(10s));
        }
    }
    EXPECT_EQ(texts, std::vector<std::string>{"code on camera"});
}

} // namespace
