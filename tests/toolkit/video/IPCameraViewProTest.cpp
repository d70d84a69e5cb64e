// The newer set's camera view against the fake camera: nothing before the first picture
// or for an unknown format, one decode a frame, disable and enable, Start twice, and a
// change of format either way.
#include "tests/toolkit/video/IPCameraViewsTestSupport.h"

#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dImageProController.h"

using namespace toolkit_test;

namespace {

class IPCameraViewProTest : public IPCameraViewsFixture<PanelsTest> {
protected:
    void SetUp() override {
        IPCameraViewsFixture<PanelsTest>::SetUp();
        StartPanels();
    }
    kplGui3dVideoStreamProController& View(const std::string& url, const std::string& format) {
        auto& view = MakeProView();
        Place(*view.item(), -0.5f, 0.5f, 1.0f, 0.75f);
        view.set_url(url);
        view.set_format(format);
        view.Start();
        return view;
    }
};

} // namespace

TEST_F(IPCameraViewProTest, ShowsBlackAndItsLabelUntilAPictureAndNothingForAnUnknownFormat) {
    CameraSite site(FramedJpeg(64, 48, kCameraGreen, kCameraRed), {FramedJpeg(64, 48, kCameraRed, kCameraBlue)});
    for (const char* format : {"MJPEG", "", "png"}) {
        SCOPED_TRACE(format);
        auto& view = View(site.Url("/video.mjpg"), format);
        Frames(3);
        EXPECT_FALSE(view.mjpegStream());
        EXPECT_FALSE(view.imageStream());
        ASSERT_TRUE(view.canvas());
        EXPECT_EQ(view.canvas()->width(), 0);
        EXPECT_EQ(view.image()->backgroundColor(), engine::Color(0, 0, 0, 1));
        EXPECT_EQ(view.image()->imageColor(), engine::Color(0, 0, 0, 1))
            << "the empty picture is drawn in the background's black, not as a white square";
        EXPECT_TRUE(view.text()) << "the image widget's label";
        EXPECT_FALSE(view.firstFrameDone());
    }
    EXPECT_EQ(site.camera().connections(), 0);
}

TEST_F(IPCameraViewProTest, TheOldestPictureIsDecodedOncePerFrameAndTheBacklogDropped) {
    // three pictures, then the camera holds the stream open
    tavtest::FakeCamera::MjpegOptions o;
    o.holdAfter = true;
    const std::vector<platform::Bytes> pictures = {FramedJpeg(64, 48, kCameraRed, kCameraRed),
                                                   FramedJpeg(64, 48, kCameraBlue, kCameraBlue),
                                                   FramedJpeg(64, 48, kCameraBlue, kCameraBlue)};
    // The view starts its stream itself, so the count below is connected only after the
    // connection is made: the camera answers once the test counts.
    std::atomic<bool> counting{false};
    tavtest::FakeCamera camera([&](int, const std::string&) {
        Eventually([&] { return counting.load(); });
        return tavtest::FakeCamera::Mjpeg(pictures, o);
    });
    auto& view = View(camera.Url("/video.mjpg"), "mjpeg");
    std::atomic<int> parts{0};
    if (view.mjpegStream())
        view.mjpegStream()->onDataCallback() +=
            [&](kpl::Video::IMjpegStream*, std::span<const std::uint8_t>, int, int) { ++parts; };
    counting = true;
    ASSERT_TRUE(view.mjpegStream());
    // no frame runs: the queue fills with the red picture first
    ASSERT_TRUE(Eventually([&] { return parts.load() >= 3; }));
    Frames(1);
    ASSERT_TRUE(view.firstFrameDone());
    EXPECT_EQ(view.canvas()->width(), 64);
    EXPECT_TRUE(tavtest::Near(CentreOf(*view.canvas()), kCameraRed));
    EXPECT_FALSE(view.mjpegStream()->PeekFrame()) << "the rest of the queue is dropped";
    view.Stop();
    camera.ReleaseHeld();
}

TEST_F(IPCameraViewProTest, DisablingAndEnablingMakesANewCanvasAndRestarts) {
    CameraSite site({}, {FramedJpeg(64, 48, kCameraRed, kCameraBlue)});
    auto& view = View(site.Url("/video.mjpg"), "mjpeg");
    const engine::Color black(0, 0, 0, 1);
    ASSERT_TRUE(FramesUntil([&] { return view.firstFrameDone(); }));
    const engine::Color shown = view.image()->imageColor();
    EXPECT_NE(shown, black) << "a picture shows in its own colours";
    const auto first = view.canvas();
    const int before = site.camera().connections();

    view.item()->set_isActive(false);
    EXPECT_FALSE(view.canvas());
    EXPECT_FALSE(view.firstFrameDone());
    EXPECT_FALSE(view.mjpegStream()->holdsBuffer()) << "stopped";
    view.item()->set_isActive(true);
    ASSERT_TRUE(view.canvas());
    EXPECT_NE(view.canvas(), first);
    EXPECT_EQ(view.canvas()->width(), 0);
    EXPECT_EQ(view.image()->imageColor(), black) << "the new canvas holds no picture yet";
    ASSERT_TRUE(FramesUntil([&] { return view.firstFrameDone(); }));
    EXPECT_EQ(view.image()->imageColor(), shown);
    EXPECT_GT(site.camera().connections(), before);
}

TEST_F(IPCameraViewProTest, StartTwiceLeavesOneConnection) {
    CameraSite site({}, {FramedJpeg(64, 48, kCameraRed, kCameraBlue)});
    auto& view = View(site.Url("/video.mjpg"), "mjpeg");
    view.Start();
    ASSERT_TRUE(FramesUntil([&] { return view.firstFrameDone() && site.camera().openConnections() == 1; }));
    Frames(5);
    EXPECT_EQ(site.camera().openConnections(), 1);
}

TEST_F(IPCameraViewProTest, AChangeOfFormatShowsTheNewClientsPicturesEitherWay) {
    CameraSite site(FramedJpeg(64, 48, kCameraGreen, kCameraGreen), {FramedJpeg(64, 48, kCameraRed, kCameraRed)});
    auto& view = View(site.Url("/snap.jpg"), "jpeg");
    ASSERT_TRUE(FramesUntil([&] { return view.firstFrameDone(); }));
    EXPECT_TRUE(tavtest::Near(CentreOf(*view.canvas()), kCameraGreen));

    view.set_format("mjpeg");
    view.set_url(site.Url("/video.mjpg"));
    view.Start();
    EXPECT_FALSE(view.imageStream()->holdsBuffer()) << "the JPEG client stopped";
    ASSERT_TRUE(FramesUntil([&] { return view.firstFrameDone(); }));
    EXPECT_TRUE(tavtest::Near(CentreOf(*view.canvas()), kCameraRed));

    view.set_format("jpeg");
    view.set_url(site.Url("/snap.jpg"));
    view.Start();
    ASSERT_TRUE(FramesUntil([&] { return view.firstFrameDone(); }));
    EXPECT_TRUE(tavtest::Near(CentreOf(*view.canvas()), kCameraGreen)) << "the JPEG client's pictures, not the MJPEG's";
}
