// Headless screens of the IP camera views with the fake camera's picture, upright
// (1080 x 1920) and landscape (1280 x 720): the newer set's view (MJPEG) and the classic
// view (JPEG polling) side by side in the middle of the screen, and the classic view with
// its loader before the first picture.
#include "tests/toolkit/video/IPCameraViewsTestSupport.h"

#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <algorithm>

using namespace toolkit_test;

namespace {

struct ScreenSize {
    int width, height;
    const char* suffix;
    const char* name;
};
const ScreenSize kSizes[] = {{1080, 1920, "", "Upright"}, {1280, 720, "_landscape", "Landscape"}};

// The fake camera's picture: the porch of a house.
platform::Bytes CameraPicture(int w, int h) { return tavtest::EncodeJpeg(w, h, tavtest::PorchPicture(w, h)); }

class ScreenshotIPCameraViewsTest : public IPCameraViewsFixture<PanelsScreenTest>,
                                    public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        IPCameraViewsFixture<PanelsScreenTest>::SetUp();
        if (!StartScreen(GetParam().width, GetParam().height))
            GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    }
    static std::string Name(const char* base) { return std::string(base) + GetParam().suffix + ".png"; }
    // Two slots of 5:3 (wider than the 4:3 picture, so the letter box shows) in the middle of
    // the view: one above the other when upright, side by side in landscape.
    static void Slot(kplIGui3dItem& item, int index) {
        const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
        const engine::Vector3 min = camera->worldViewMin(), d = camera->worldViewDelta();
        const bool upright = d.y > d.x;
        const float w = upright ? d.x * 0.8f : d.x * 0.42f;
        const float h = std::min(w * 0.6f, upright ? d.y * 0.4f : d.y * 0.8f);
        const float cx = min.x + d.x / 2, cy = min.y + d.y / 2;
        const float x = upright ? cx - w / 2 : (index == 0 ? cx - w - d.x * 0.02f : cx + d.x * 0.02f);
        const float top = upright ? (index == 0 ? cy + h + d.y * 0.02f : cy - d.y * 0.02f) : cy + h / 2;
        Place(item, x, top, w, h);
    }
};

} // namespace

TEST_P(ScreenshotIPCameraViewsTest, BothViewsShowTheCamerasPicture) {
    CameraSite site(CameraPicture(320, 240), {CameraPicture(320, 240)});
    auto& pro = MakeProView();
    Slot(*pro.item(), 0);
    pro.Update();
    pro.set_url(site.Url("/video.mjpg", "viewer:hunter2"));
    pro.set_format("mjpeg");
    pro.Start();
    auto& classic = MakeClassicView();
    classic.item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    Slot(*classic.item(), 1);
    classic.set_url(site.Url("/snap.jpg", "viewer:hunter2"));
    classic.set_format("jpeg");
    classic.Start();
    ASSERT_TRUE(FramesUntil([&] { return pro.firstFrameDone() && classic.firstFrameDone(); }));
    pro.Stop();
    classic.Stop();
    Check(Name("ip_camera_views"));
}

TEST_P(ScreenshotIPCameraViewsTest, ClassicViewWithItsLoaderBeforeTheFirstPicture) {
    // a camera that takes the request and never answers
    tavtest::FakeCamera silent([](int, const std::string&) {
        tavtest::FakeCamera::Answer a;
        a.hold = true;
        return a;
    });
    auto& classic = MakeClassicView();
    classic.item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    Slot(*classic.item(), 0);
    classic.set_url(silent.Url("/snap.jpg"));
    classic.set_format("jpeg");
    classic.Start();
    Frames(4);
    EXPECT_FALSE(classic.firstFrameDone());
    Check(Name("ip_camera_classic_loader"));
    classic.Stop();
    silent.ReleaseHeld();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotIPCameraViewsTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) { return std::string(size.param.name); });
