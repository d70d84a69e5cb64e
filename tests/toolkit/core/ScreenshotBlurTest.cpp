// The screen of a panel that shows a blurred copy of what lies behind it, drawn
// through the effects blur camera, against a reviewed reference picture.
#include "tests/toolkit/CameraTestSupport.h"
#include "tests/toolkit/ScreenshotSupport.h"

#include "engine/Transform.h"
#include "toolkit/core/kplGui3dCameraBlurPro.h"
#include "toolkit/core/kplGui3dOrthogonalCameraPro.h"
#include "toolkit/core/kplIGui3dMesh.h"

#include <memory>
#include <utility>
#include <vector>

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using kpl::Stage::Factory;

namespace {

class ScreenshotBlurTest : public toolkit_test::ScreenshotFixture {
protected:
    void TearDown() override {
        ScreenshotFixture::TearDown();
        Factory::ClearCreators();
        kpl::Stage::kplSystem::onScreenChangedCallback().Clear();
    }
};

// 135 x 240 pixels (portrait): the view is 1.125 x 2 world units; the blur picture
// is 128 x 227.
TEST_F(ScreenshotBlurTest, PanelOverBlurredBackground) {
    Start(135, 240);
    if (IsSkipped()) return;
    Factory::InstallCreator("CreateImage", toolkit_test::AddTestImage);

    // The main GUI camera with its background, drawing the main and no-blur layers.
    auto* mainPro = Factory::CreateOrthographicCameraPro(nullptr, 30, -2);
    auto* main = mainPro->kplController();
    main->camera()->set_tag(engine::Camera::kMainCameraTag);
    main->camera()->set_cullingMask(main->camera()->cullingMask() | static_cast<int>(1u << 31));
    kpl::Stage::Gui::System::fields().m_mainCamera = {main, mainPro};
    main->background()->item()->mesh()->set_color({0.10f, 0.12f, 0.20f, 1});

    // What lies behind the panel: bright stripes and a disc-like rounded square.
    std::vector<std::unique_ptr<toolkit_test::TestWidget>> scene;
    const Color colours[] = {{0.95f, 0.25f, 0.20f, 1},
                             {0.98f, 0.80f, 0.15f, 1},
                             {0.20f, 0.75f, 0.35f, 1},
                             {0.20f, 0.55f, 0.95f, 1},
                             {0.70f, 0.30f, 0.90f, 1}};
    const Vector3 vmin = main->worldViewMin(), delta = main->worldViewDelta();
    for (int i = 0; i < 5; ++i) {
        auto w = std::make_unique<toolkit_test::TestWidget>("stripe", Vector3(delta.x / 5, delta.y, 0));
        w->it().set_layer(30);
        w->obj->transform().set_position({vmin.x + i * delta.x / 5, vmin.y + delta.y, 0});
        w->it().mesh()->set_color(colours[i]);
        scene.push_back(std::move(w));
    }
    {
        // Half behind the panel: sharp above it, blurred inside it.
        auto w = std::make_unique<toolkit_test::TestWidget>("square", Vector3(0.6f, 0.6f, 0));
        w->it().set_layer(30);
        w->obj->transform().set_position({-0.3f, 0.75f, -0.5f});
        w->it().gui3dMesh()->set_cornerRadius(0.3f);
        w->it().gui3dMesh()->set_cornerResolution(8);
        w->it().gui3dMesh()->set_color({1, 1, 1, 1});
        w->it().gui3dMesh()->Update();
        scene.push_back(std::move(w));
    }

    // The blur camera sees the same view but not the no-blur layer.
    engine::Camera* blurCam = Factory::CreateOrthographicCamera(nullptr, -1, 1);
    blurCam->set_cullingMask(1 << 30);
    auto* blur = blurCam->sceneObject()->AddComponent<kplGui3dCameraBlurPro>()->kplController();

    // The panel in the middle of the screen shows its window of the blurred picture.
    toolkit_test::TestWidget panel("panel", {0.8f, 0.9f, 0});
    panel.it().set_layer(31);
    panel.obj->transform().set_position({-0.4f, 0.45f, -1});
    auto* mesh = panel.it().gui3dMesh();
    mesh->set_cornerRadius(0.08f);
    mesh->set_cornerResolution(6);
    mesh->set_color({0.85f, 0.88f, 0.95f, 1}); // a light tint marks the panel
    mesh->set_textureRender(blur->texture());
    Vector2 offset, size;
    blur->ComputeTextureBounds(&panel.it(), offset, size);
    mesh->set_textureOffset(offset);
    mesh->set_textureSize(size);
    mesh->Update();

    // The first frame fills the blur picture; the compared frame shows it.
    engine::RenderPipeline::RenderFrame();
    Check("toolkit_blurred_panel.png");
}

} // namespace

namespace {

// The blur picture is a whole number of pixels high (128 / aspect, truncated), so its own
// aspect is a little wider than the screen's; the blur camera still sees exactly the
// screen, so nothing past the screen's edges (a list's border line lies on the right one)
// reaches the picture's edge columns for the blur to spread inwards.
TEST_F(ScreenshotBlurTest, TheBlurCameraSeesExactlyTheScreen) {
    for (const auto& [w, h] : {std::pair{135, 240}, std::pair{1080, 1920}, std::pair{1000, 700}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        Start(w, h);
        if (IsSkipped()) return;
        auto* mainPro = Factory::CreateOrthographicCameraPro(nullptr, 30, -2);
        engine::Camera* main = mainPro->kplController()->camera();
        engine::Camera* blurCam = Factory::CreateOrthographicCamera(nullptr, -1, 1);
        auto* blur = blurCam->sceneObject()->AddComponent<kplGui3dCameraBlurPro>()->kplController();
        const Vector2 picture = kplGui3dCameraBlurProController::TextureSize(128);
        ASSERT_NE(picture.x / picture.y, static_cast<float>(w) / h); // the case that matters
        ASSERT_TRUE(blur->texture());
        for (const Vector3& corner : {Vector3(0, 0, 1), Vector3(1, 1, 1), Vector3(1, 0, 1)}) {
            const Vector3 seen = blurCam->ViewportToWorldPoint(corner), shown = main->ViewportToWorldPoint(corner);
            EXPECT_NEAR(seen.x, shown.x, 1e-5f);
            EXPECT_NEAR(seen.y, shown.y, 1e-5f);
        }
        mainPro->sceneObject()->Destroy();
        blurCam->sceneObject()->Destroy();
        m_device.Stop();
    }
}

} // namespace
