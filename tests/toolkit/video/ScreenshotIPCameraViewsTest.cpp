// Headless screens of the IP camera views with the fake camera's pictures, upright
// (1080 x 1920) and landscape (1280 x 720): the newer set's view (MJPEG, a garden) and the
// classic view (JPEG polling, a driveway) side by side in the middle of the screen, each
// with its camera's name under it, and the classic view with its loader before the first
// picture, in the screen's middle with its name.
#include "tests/toolkit/video/IPCameraViewsTestSupport.h"

#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <memory>

using namespace toolkit_test;

namespace {

struct ScreenSize {
    int width, height;
    const char* suffix;
    const char* name;
};
const ScreenSize kSizes[] = {{1080, 1920, "", "Upright"}, {1280, 720, "_landscape", "Landscape"}};

// The fake camera's pictures: a garden and a driveway.
platform::Bytes GardenJpeg(int w, int h) { return tavtest::EncodeJpeg(w, h, tavtest::GardenPicture(w, h)); }
platform::Bytes DrivewayJpeg(int w, int h) { return tavtest::EncodeJpeg(w, h, tavtest::DrivewayPicture(w, h)); }

class ScreenshotIPCameraViewsTest : public IPCameraViewsFixture<PanelsScreenTest>,
                                    public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        IPCameraViewsFixture<PanelsScreenTest>::SetUp();
        if (!StartScreen(GetParam().width, GetParam().height))
            GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    }
    static std::string Name(const char* base) { return std::string(base) + GetParam().suffix + ".png"; }
    void TearDown() override {
        for (auto& c : m_captions) c->Term();
        m_captions.clear();
        IPCameraViewsFixture<PanelsScreenTest>::TearDown();
    }
    // A slot of the picture's 4:3 with room for its name under it: two in the middle of the
    // view, one above the other when upright, side by side in landscape (index 0 and 1), or
    // one in the very middle (index -1).
    static void Slot(kplIGui3dItem& item, int index) {
        const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
        const engine::Vector3 min = camera->worldViewMin(), d = camera->worldViewDelta();
        const bool upright = d.y > d.x;
        const float band = CaptionBand();
        const float w0 = upright ? d.x * 0.8f : d.x * 0.42f;
        const float h = std::min(w0 * 0.75f, upright ? d.y * 0.4f - band : d.y * 0.8f - band), w = h / 0.75f;
        const float cx = min.x + d.x / 2, cy = min.y + d.y / 2;
        const float x = index < 0 || upright ? cx - w / 2 : (index == 0 ? cx - w - d.x * 0.02f : cx + d.x * 0.02f);
        const float top =
            index < 0 || !upright ? cy + (h + band) / 2 : (index == 0 ? cy + h + band + d.y * 0.02f : cy - d.y * 0.02f);
        Place(item, x, top, w, h);
    }
    // The height of the band under a view for its name, in world units: as a camera tile's
    // caption band, its font the rows' font.
    static float CaptionBand() { return 0.6f * kplGui3dPanelParts::RowHeight(); }
    // The camera's name centred in a band under the view's item.
    void Caption(kplIGui3dItem& item, const std::string& name) {
        const float band = CaptionBand();
        engine::SceneObject* holder = engine::SceneObject::Create("_caption", item.gameObject());
        holder->set_layer(item.gameObject()->layer());
        holder->transform().set_localPosition({0, -item.size().y, -0.002f});
        auto label = kplGui3dPanelParts::CreateLabel(*holder, name, 0);
        label->set_containerSize({item.size().x, band, 0});
        label->set_fontSize(0.5f * band);
        label->Update();
        m_captions.push_back(std::move(label));
    }

    std::vector<std::unique_ptr<kplGui3dMeshText>> m_captions;
};

} // namespace

TEST_P(ScreenshotIPCameraViewsTest, BothViewsShowTheCamerasPicture) {
    CameraSite site(DrivewayJpeg(320, 240), {GardenJpeg(320, 240)});
    auto& pro = MakeProView();
    Slot(*pro.item(), 0);
    pro.Update();
    Caption(*pro.item(), "Garden camera");
    pro.set_url(site.Url("/video.mjpg", "viewer:hunter2"));
    pro.set_format("mjpeg");
    pro.Start();
    auto& classic = MakeClassicView();
    classic.item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    Slot(*classic.item(), 1);
    Caption(*classic.item(), "Driveway snapshots");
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
    Slot(*classic.item(), -1);
    Caption(*classic.item(), "Driveway snapshots");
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
