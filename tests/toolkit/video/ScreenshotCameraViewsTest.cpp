// Headless screens of the device-camera views with the fake camera showing a house's porch,
// upright (1080 x 1920) and landscape (1280 x 720): the snapshot view covering the view
// in Normal mode with its band (half the picture kept, the rest dimmed), in QR mode with
// the framing square, and the device-camera picture with its bars (the same); and the
// sizes of the view's screen snapshots.
#include "tests/toolkit/video/CameraViewsTestSupport.h"

#include "tests/support/VideoFixtures.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>

using namespace toolkit_test;

namespace {

struct ScreenSize {
    int width, height;
    const char* suffix;
    const char* name;
};
const ScreenSize kSizes[] = {{1080, 1920, "", "Upright"}, {1280, 720, "_landscape", "Landscape"}};

class ScreenshotCameraViewsTest : public CameraViewsFixture<PanelsScreenTest>,
                                  public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        CameraViewsFixture<PanelsScreenTest>::SetUp();
        if (!StartScreen(GetParam().width, GetParam().height))
            GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
        ShowPorch(engine::FakeDeviceCamera::settings().width, engine::FakeDeviceCamera::settings().height);
    }
    // The fake camera shows the porch of a house (or another picture) at w x h instead of
    // its test pattern.
    static void ShowPorch(int w, int h) { Show(tavtest::PorchPicture(w, h), w, h); }
    static void Show(const tavtest::PixelPattern& picture, int w, int h) {
        engine::FakeDeviceCamera::Settings& s = engine::FakeDeviceCamera::settings();
        s.picture.clear();
        s.picture.reserve(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) s.picture.push_back(picture(x, y));
        s.pictureWidth = w;
        s.pictureHeight = h;
    }
    static std::string Name(const char* base) { return std::string(base) + GetParam().suffix + ".png"; }
    static void FillView(kplIGui3dItem& item) {
        const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
        const engine::Vector3 min = camera->worldViewMin(), delta = camera->worldViewDelta();
        Place(item, min.x, min.y + delta.y, delta.x, delta.y);
    }
    // The snapshot view over the whole screen, playing, its band half as tall as the shown
    // picture (so the band reads as the part kept, with the dimmed part above and below).
    kplGui3dCameraSnapshotProController& PlayingSnapshot() {
        auto& view = MakeSnapshot();
        FillView(*view.item());
        const engine::FakeDeviceCamera::Settings& camera = engine::FakeDeviceCamera::settings();
        const engine::Vector3 size = view.item()->size();
        const float picture = std::min(size.y - kplGui3dPanelParts::RowHeight(),
                                       size.x * static_cast<float>(camera.height) / static_cast<float>(camera.width));
        view.setVisibleArea({size.x, 0.5f * picture});
        view.Play();
        Frames(2);
        return view;
    }
};

} // namespace

TEST_P(ScreenshotCameraViewsTest, SnapshotViewInNormalModeWithItsBand) {
    PlayingSnapshot();
    Check(Name("camera_snapshot_normal"));
}

TEST_P(ScreenshotCameraViewsTest, SnapshotViewInQrModeWithTheSquare) {
    // a code held up in a garden: the pale framing square shows on the fence and the hedge
    // (on the porch's light wall it did not)
    const engine::FakeDeviceCamera::Settings& camera = engine::FakeDeviceCamera::settings();
    Show(tavtest::GardenPicture(camera.pictureWidth, camera.pictureHeight), camera.pictureWidth, camera.pictureHeight);
    auto& view = PlayingSnapshot();
    view.set_snapshotMode(EKplCameraSnapshotMode::QrCode);
    view.setVisibleArea({view.item()->size().x, view.item()->size().y});
    Frames(1);
    Check(Name("camera_snapshot_qr"));
}

TEST_P(ScreenshotCameraViewsTest, DeviceCameraPictureWithItsBars) {
    engine::FakeDeviceCamera::settings().width = 320;
    engine::FakeDeviceCamera::settings().height = 240;
    ShowPorch(320, 240);
    auto& picture = MakePicture();
    picture.item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    // as wide as 0.8 of the view allows with the whole 4:3 picture on the screen
    const engine::Vector3 view = camera->worldViewDelta();
    const float w = std::min(view.x * 0.8f, view.y * 0.8f * 4 / 3);
    Place(*picture.item(), -w / 2, w * 0.25f, w, w * 0.5f);
    picture.Resize(320, 240, 30);
    picture.set_colorBars({0, 0, 0, 0.9f});
    picture.set_visibleArea({0, w * 0.375f}); // half the 4:3 picture's height
    picture.Play();
    Frames(2);
    Check(Name("camera_picture_bars"));
}

TEST_P(ScreenshotCameraViewsTest, ScreenSnapshotsAreTheScreenOrTheBand) {
    auto& view = PlayingSnapshot();
    const auto whole = view.GetSnapshot(false);
    ASSERT_TRUE(whole);
    EXPECT_EQ(GetParam().width, whole->width());
    EXPECT_EQ(GetParam().height, whole->height());
    const engine::Vector2 px = kpl::Stage::Gui::System::mainCamera()->pixelSize();
    const auto band = view.GetSnapshot(true);
    ASSERT_TRUE(band);
    EXPECT_EQ(static_cast<int>(view.item()->size().x / px.x), band->width());
    EXPECT_EQ(static_cast<int>(view.visibleArea().y / px.y), band->height());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotCameraViewsTest, ::testing::ValuesIn(kSizes),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) { return std::string(size.param.name); });
