// The classic camera view against the fake camera: the JPEG polling (loader, first
// picture, the next request in the same frame), credentials as HTTP Basic on GETs only,
// failed answers keeping the picture and backing off, the letter box, Stop and Start,
// and formats that fetch nothing.
#include "tests/toolkit/video/IPCameraViewsTestSupport.h"

#include "platform/Crypto.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplIGui3dBackgroundController.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dMesh.h"

using namespace toolkit_test;

namespace {

// Runs the classic camera view against a local fake camera site and checks both what the view
// shows and what the site was asked. A test creates the site, makes a started view with View and
// then runs frames until a condition holds, since answers arrive over several frames. The two
// event records in the fixture let a test compare how often the view started and how often it
// announced a first picture. Time is moved by the frames' step, so the waiting periods are tested
// by choosing frame counts and lengths.
class IPCameraViewClassicTest : public IPCameraViewsFixture<PanelsTest> {
protected:
    void SetUp() override {
        IPCameraViewsFixture<PanelsTest>::SetUp();
        StartPanels();
    }
    // Makes a view of the given size centred on the origin and starts it. The callbacks, address
    // and format are set before Start, because Start itself raises the start event and begins the
    // first request.
    kplGui3dVideoStreamController& View(const std::string& url, const std::string& format, float w = 1.0f,
                                        float h = 0.75f) {
        auto& view = MakeClassicView();
        Place(*view.item(), -w / 2, h / 2, w, h);
        view.onStart() += [this](kplIGui3dVideoStreamController*) { ++starts; };
        view.onFirstFrameCallback() +=
            [this](kplIGui3dVideoStreamController*, float progress) { firstFrames.push_back(progress); };
        view.set_url(url);
        view.set_format(format);
        view.Start();
        return view;
    }
    // A view may have no loader at all, so the pointer is checked before its item is asked.
    static bool LoaderShown(const kplGui3dVideoStreamController& view) {
        return view.loader() && view.loader()->item()->isActive();
    }

    // Counts over all views of one test; each test gets a new fixture and so begins at zero.
    int starts = 0;
    // Holds one entry per raised event with the progress it passed, so the size tells how often it
    // was raised.
    std::vector<float> firstFrames;
};

} // namespace

TEST_F(IPCameraViewClassicTest, JpegPollingShowsTheFirstAnswerAndAsksAgainInTheSameFrame) {
    CameraSite site(FramedJpeg(64, 48, kCameraGreen, kCameraRed), {});
    auto& view = View(site.Url("/snap.jpg"), "jpeg");
    // No frame has run since Start, so these checks describe the state that Start alone leaves
    // behind.
    EXPECT_TRUE(LoaderShown(view));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(view.requestPending());
    ASSERT_TRUE(view.pictureMesh());
    EXPECT_EQ(view.pictureMesh()->size().x, 0) << "nothing before the first picture";

    ASSERT_TRUE(FramesUntil([&] { return view.firstFrameDone(); }));
    EXPECT_FALSE(LoaderShown(view));
    EXPECT_EQ(firstFrames, std::vector<float>{1.0f});
    EXPECT_TRUE(view.requestPending()) << "the next request begins in the frame that took the answer";
    EXPECT_TRUE(tavtest::Near(CentreOf(*view.texture()), kCameraGreen));
    const engine::Vector3 fit = view.pictureMesh()->size();
    // A 64 x 48 picture has the same 4:3 shape as the 1 x 0.75 view, so it fills the full width.
    EXPECT_NEAR(fit.x / fit.y, 64.0f / 48.0f, 1e-3f);
    EXPECT_NEAR(fit.x, 1.0f, 1e-4f);

    // Waiting for three requests shows that polling goes on, while the first-picture event must
    // not be raised again.
    ASSERT_TRUE(FramesUntil([&] { return site.camera().requests().size() >= 3; }));
    EXPECT_EQ(firstFrames.size(), 1u) << "raised once";
    EXPECT_EQ(view.retryDelay().count(), 0);
}

TEST_F(IPCameraViewClassicTest, CredentialsGoAsBasicAuthorisationOnGetsWithoutUserInformation) {
    tavtest::LogCapture log;
    CameraSite site(FramedJpeg(64, 48, kCameraGreen, kCameraRed), {});
    auto& view = View(site.Url("/snap.jpg", "viewer:hunter2"), "jpeg");
    // Several requests are awaited so that the header is checked on repeated ones as well as on
    // the first.
    ASSERT_TRUE(FramesUntil([&] { return site.camera().requests().size() >= 3; }));
    EXPECT_TRUE(view.firstFrameDone());
    const std::string basic = "Authorization: Basic " + platform::Base64Encode("viewer:hunter2") + "\r\n";
    for (const auto& request : site.camera().requests()) {
        // A search backwards from position 0 can match only at the start, so this is a prefix
        // test. It also shows that the request line carries the path without the user information.
        EXPECT_EQ(request.rfind("GET /snap.jpg HTTP/1.1\r\n", 0), 0u) << request;
        EXPECT_NE(request.find(basic), std::string::npos) << request;
        // The password may appear only in its Base64 form, never as plain text.
        EXPECT_EQ(request.find("hunter2"), std::string::npos) << request;
    }
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

TEST_F(IPCameraViewClassicTest, AnErrorAnswerKeepsTheLastPictureAndBacksOff) {
    tavtest::LogCapture log;
    CameraSite site(FramedJpeg(64, 48, kCameraGreen, kCameraRed), {});
    auto& view = View(site.Url("/snap.jpg", "viewer:hunter2"), "jpeg");
    ASSERT_TRUE(FramesUntil([&] { return view.firstFrameDone(); }));
    site.set_stillStatus(500);
    ASSERT_TRUE(FramesUntil([&] { return view.retryDelay().count() == 1000; }));
    // Counted once the delay has begun and nothing is under way, so any later increase is a new
    // attempt.
    const std::size_t asked = site.camera().requests().size();
    EXPECT_FALSE(view.requestPending());
    EXPECT_TRUE(tavtest::Near(CentreOf(*view.texture()), kCameraGreen)) << "the last good picture stays";
    // 50 frames of 0.018 s stay below the delay of 1 s.
    Frames(50, 0.018); // 0.9 s: not asked again yet
    EXPECT_EQ(site.camera().requests().size(), asked);
    // Six more frames bring the total to 56 * 0.018 = 1.008 s, just past the delay. The second
    // failure then doubles it to 2000 ms, after exactly one further request.
    Frames(6, 0.018);
    ASSERT_TRUE(FramesUntil([&] { return view.retryDelay().count() == 2000; }));
    EXPECT_EQ(site.camera().requests().size(), asked + 1);
    EXPECT_TRUE(log.Contains("the camera answered HTTP 500; asking again in 1000 ms"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;

    site.set_stillStatus(200); // a good answer again: back to back
    // A single frame of 2.5 s steps over the whole delay of 2 s; the good answer then sets the
    // delay back to zero.
    Frames(1, 2.5);
    ASSERT_TRUE(FramesUntil([&] { return view.retryDelay().count() == 0 && view.requestPending(); }));
}

TEST_F(IPCameraViewClassicTest, AWidePictureFillsTheWidthATallOneTheHeight) {
    struct Case {
        int w, h;
        bool fillsWidth;
    };
    // In a 1.2 x 0.9 view, 200 x 50 is scaled by 1.2 / 200 to 1.2 x 0.3 and starts (0.9 - 0.3) / 2
    // = 0.3 down. 50 x 200 is scaled by 0.9 / 200 to 0.225 x 0.9 and starts 0.4875 to the right.
    for (const Case c : {Case{200, 50, true}, Case{50, 200, false}}) {
        SCOPED_TRACE(c.w);
        CameraSite site(FramedJpeg(c.w, c.h, kCameraBlue, kCameraRed), {});
        auto& view = View(site.Url("/snap.jpg"), "jpeg", 1.2f, 0.9f);
        ASSERT_TRUE(FramesUntil([&] { return view.firstFrameDone(); }));
        const engine::Vector3 fit = view.pictureMesh()->size();
        const engine::Vector3 at = view.image()->item()->transform()->localPosition();
        if (c.fillsWidth) {
            EXPECT_NEAR(fit.x, 1.2f, 1e-4f);
            EXPECT_NEAR(fit.y, 0.3f, 1e-4f);
            EXPECT_NEAR(at.x, 0, 1e-4f);
            EXPECT_NEAR(at.y, -0.3f, 1e-4f) << "centred vertically";
        } else {
            EXPECT_NEAR(fit.y, 0.9f, 1e-4f);
            EXPECT_NEAR(fit.x, 0.225f, 1e-4f);
            EXPECT_NEAR(at.x, (1.2f - 0.225f) / 2, 1e-4f) << "centred horizontally";
            EXPECT_NEAR(at.y, 0, 1e-4f);
        }
        // The site is destroyed at the end of this pass, so the view stops fetching while the site
        // still exists.
        view.Stop();
    }
}

TEST_F(IPCameraViewClassicTest, StopAndStartShowTheLoaderAndRaiseTheFirstPictureAgain) {
    CameraSite site({}, {FramedJpeg(64, 48, kCameraRed, kCameraBlue)});
    auto& view = View(site.Url("/video.mjpg"), "mjpeg");
    ASSERT_TRUE(FramesUntil([&] { return view.firstFrameDone(); }));
    EXPECT_TRUE(tavtest::Near(CentreOf(*view.texture()), kCameraRed));
    view.Stop();
    view.Start();
    EXPECT_TRUE(LoaderShown(view));
    EXPECT_EQ(starts, 2);
    // Start must have cleared the flag: if it were still set, this wait would end at once and the
    // event count would stay at 1.
    ASSERT_TRUE(FramesUntil([&] { return view.firstFrameDone(); }));
    EXPECT_EQ(firstFrames.size(), 2u);
}

TEST_F(IPCameraViewClassicTest, AnUnknownFormatFetchesNothing) {
    CameraSite site(FramedJpeg(64, 48, kCameraGreen, kCameraRed), {});
    // The format is matched by exact case, so "JPEG" is as unknown as an empty one.
    for (const char* format : {"JPEG", "", "h264"}) {
        auto& view = MakeClassicView();
        Place(*view.item(), -0.5f, 0.5f, 1, 0.75f);
        view.item()->set_isActive(true);
        view.set_url(site.Url("/snap.jpg"));
        view.set_format(format);
        view.onStart() += [this](kplIGui3dVideoStreamController*) { ++starts; };
        view.Start();
        Frames(3);
        EXPECT_FALSE(view.requestPending());
        EXPECT_FALSE(view.mjpeg());
    }
    // Start with an unknown format raises no start event, and the site sees no connection from any
    // of the three views.
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(site.camera().connections(), 0);
}
