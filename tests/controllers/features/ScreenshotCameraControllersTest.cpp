// Headless screens of the camera and web controllers on the factory's real widgets,
// compared with their reviewed references, upright (1080 x 1920) and landscape
// (1280 x 720): a page with a browser row and camera tiles, each with its camera's name,
// live (a garden, a driveway), "unavailable" and as an icon; and the camera pop-up with its
// zoomable tile (a house's porch).
#include "tests/controllers/ControllersScreenTestSupport.h"
#include "tests/controllers/actuators/ActuatorTestSupport.h"
#include "tests/services/CameraTestSupport.h"
#include "tests/support/VideoFixtures.h"

#include "controllers/features/browserMVController.h"
#include "controllers/features/ipCameraMVController.h"
#include "engine/render/Texture2D.h"
#include "services/MediaStreamManager.h"
#include "services/vnScreen.h"
#include "tests/support/testing/RefusedAddress.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/page/kplGui3dTavIPCameraProController.h"
#include "widgets/rows/kplIGui3dTavRowBrowserProController.h"

#include <memory>
#include <string>

using namespace controllers_test;

namespace {

// A camera's picture (the texture's rows from the bottom): by default the porch of a house.
std::shared_ptr<engine::Texture2D> TestPicture(int w, int h, const tavtest::PixelPattern& scene = {}) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    const tavtest::PixelPattern pattern = scene ? scene : tavtest::PorchPicture(w, h);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) t->SetPixel(x, h - 1 - y, pattern(x, y));
    t->Apply();
    return t;
}

class ScreenshotCameraControllersTest : public ControllersScreenTest {
protected:
    void SetUp() override {
        ControllersScreenTest::SetUp();
        m_started = StartScreen(GetParam().width, GetParam().height);
        if (!m_started) return;
        vnFactoryCreators::Install();
        MediaStreamManager::OnHideRow();
        camera_test::InstallFakeClients();
        FitAppToCamera();
        tav.sceneRoot = &scene;
        const kplIGui3dSkinPro& skin = Skin();
        SG::Icon icon;
        icon.srcId = "cameraIcon";
        icon.textureTransform.size[0] = 1;
        icon.textureTransform.size[1] = 1;
        const platform::Bytes picture = skin.tavCameraTexture()->EncodeToPNG();
        resources.CreateTexture2D("cameraIcon", picture);
        node.icons = {icon};
        node.name = "Front gate";
    }
    void TearDown() override {
        for (auto& c : controllers) c->Destroy();
        controllers.clear();
        if (m_started) {
            MediaStreamManager::OnHideRow();
            VideoStreaming::set_clientFactory({});
            vnFactoryCreators::Uninstall();
        }
        CommandRowFixture::TearDown();
    }
    kplGui3dTavIPCameraProController* Tile(float x, float y, float w, float h) {
        auto* tile = dynamic_cast<kplGui3dTavIPCameraProController*>(vnFactory::CreateIPCamera("camera").get());
        Place(*tile->item(), x, y, w, h);
        tile->Update();
        return tile;
    }

    SG::Scene scene;
    SG::IPCamera node{&scene};
    kpl::Stage::ResourcesManager resources;
    tavtest::RecordingTavClientController tav;
    std::vector<std::unique_ptr<vnDisplayMVController>> controllers;
};

} // namespace

TEST_P(ScreenshotCameraControllersTest, ABrowserRowAndCameraTiles) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    const float R = RowH();
    float y = top - 0.1f;
    SG::Browser browser{&scene};
    browser.name = "Building manual";
    browser.url = "https://example.org/manual";
    SG::Icon plain;
    browser.icons = {plain};
    kplIGui3dTavRowBrowserProController* row = vnFactory::CreateBrowser("browser").get();
    Place(*row->item(), left + 0.05f, y, view.x - 0.1f, R);
    row->text()->set_text(browser.name);
    row->SetIcon(IconModel::InfoIcon()); // the scene controller's icon step
    row->Update();
    controllers.push_back(std::make_unique<browserMVController>(&browser, &tav, row, nullptr));
    y -= R + 0.05f;

    // live (two cameras), unavailable and a camera shown as its icon, on tiles of one size
    // (4 : 3), in one row in landscape and two rows of two when upright
    const bool upright = view.y > view.x;
    const float gap = 0.04f;
    const float w = upright ? (view.x - 0.1f - gap) / 2 : (view.x - 0.1f - 3 * gap) / 4, h = w * 0.75f;
    float x = left + 0.05f;
    auto next = [&](float width) {
        const float at = x;
        x += width + gap;
        return at;
    };
    kplGui3dTavIPCameraProController* garden = Tile(next(w), y, w, h);
    garden->setImage(TestPicture(320, 240, tavtest::Smoothed(tavtest::GardenPicture(640, 480), 2)));
    garden->HideLoader();
    kplGui3dTavIPCameraProController* driveway = Tile(next(w), y, w, h);
    driveway->setImage(TestPicture(320, 240, tavtest::Smoothed(tavtest::DrivewayPicture(640, 480), 2)));
    driveway->HideLoader();
    if (upright) {
        x = left + 0.05f;
        y -= h + gap;
    }
    kplGui3dTavIPCameraProController* unavailable = Tile(next(w), y, w, h);
    unavailable->ShowError();

    // a Modal camera: its icon, kept square, on a tile as big as the others
    node.viewMode = SG::EComponentGuiViewMode::Modal;
    auto* icon = dynamic_cast<kplGui3dTavIPCameraProController*>(vnFactory::CreateIPCamera("icon").get());
    icon->item()->set_eVisualStyle(kplGui3dItemEVisualStyle::IconStyle);
    Place(*icon->item(), next(w), y, w, h);
    controllers.push_back(std::make_unique<ipCameraMVController>(&node, &tav, icon, &resources, nullptr));
    Frames(4);
    Check(std::string("controllers_cameras_") + GetParam().suffix + ".png");
}

TEST_P(ScreenshotCameraControllersTest, TheCameraPopUpWithItsZoomableTile) {
    if (!m_started) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    // held for the whole program: what was given this address may still try it after the test
    static const tavtest::RefusedAddress refusing;
    const std::string url = "http://" + refusing.text() + "/cam.mjpg";
    node.SetValue(scene_test::MakeTextFrame(24, Scope::Response, "<url>" + url + "</url><format>mjpeg</format>"));
    kplGui3dTavIPCameraProController* tile = Tile(left + 0.05f, top - 0.1f, view.x - 0.1f, (view.x - 0.1f) * 0.6f);
    auto c = std::make_unique<ipCameraMVController>(&node, &tav, tile, &resources, nullptr);
    c->OpenPopUp();
    auto* inner = dynamic_cast<kplGui3dTavIPCameraProController*>(c->popUpTile());
    ASSERT_NE(nullptr, inner);
    // what a stream does with each frame
    const std::shared_ptr<engine::Texture2D> picture = TestPicture(320, 240);
    for (kplGui3dTavIPCameraProController* t : {tile, inner}) {
        t->setImage(picture);
        t->HideLoader();
    }
    controllers.push_back(std::move(c));
    Frames(8);
    Check(std::string("controllers_camera_popup_") + GetParam().suffix + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screenshot, ScreenshotCameraControllersTest, ::testing::ValuesIn(kSizes), SizeName);
