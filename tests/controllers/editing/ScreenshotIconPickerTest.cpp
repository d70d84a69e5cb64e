// The icon picker's id view on a phone screen and on a landscape one: the sheets' rows in
// alternating colours, the arrow on the sheets that yield icons.
#include "tests/support/RecordingTavClientController.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/Screen.h"
#include "scene/SceneGraphScene.h"
#include "services/vnFactory.h"
#include "services/vnIMainController.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "widgets/editing/kplIGui3dTavIconsViewerProController.h"

#include <memory>
#include <string>

using namespace widgets_test;
using SG = kpl::Ruvo::SceneGraph;

namespace {

class SheetsMain final : public vnIMainController {
public:
    std::string randomAppID() const override { return "app-1"; }
    kpl::Ruvo::LogicDataTunnelManager* logicDataTunnelManager() const override { return nullptr; }
    kpl::Stage::ResourcesManager* resources() const override { return manager; }
    engine::Color32 homeButtonColorA() const override { return {}; }
    void set_homeButtonColorA(engine::Color32) override {}
    engine::Color32 homeButtonColorB() const override { return {}; }
    void set_homeButtonColorB(engine::Color32) override {}
    void coManagerHomeButton(bool, float) override {}
    kpl::Stage::ResourcesManager* manager = nullptr;
};

class ScreenshotIconPickerTest : public WidgetsScreenTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        vnUtility::set_tavController(nullptr);
        vnUtility::set_tav_model(nullptr);
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
    }
    bool Start() {
        const bool landscape = GetParam();
        if (!StartScreen(landscape ? 1280 : 1080, landscape ? 720 : 1920)) return false;
        vnFactoryCreators::Install();
        const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        main.manager = &resources;
        session.sceneRoot = &scene;
        vnUtility::set_tav_model(&main);
        vnUtility::set_tavController(&session);
        for (const auto& [id, w] : {std::pair{"lights", 128}, {"blinds", 64}, {"logos", 32}, {"scenes", 256}}) {
            auto image = std::make_shared<SG::SourceImage>();
            image->id = id;
            image->isIcons = true;
            image->imageSize.w = w;
            image->imageSize.h = 64;
            image->iconsSize.w = image->iconsSize.h = 64;
            scene.images.set(id, image);
        }
        return true;
    }

    SG::Scene scene;
    SheetsMain main;
    tavtest::RecordingTavClientController session;
    kpl::Stage::ResourcesManager resources;
};

} // namespace

TEST_P(ScreenshotIconPickerTest, IdViewRows) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplIGui3dTavIconsViewerProController* picker = vnFactory::CreateIconsViewer().get();
    ASSERT_NE(nullptr, picker);
    picker->showId();
    picker->Update();
    Frames(3);
    Check(GetParam() ? "icon_picker_ids_1280x720.png" : "icon_picker_ids_1080x1920.png");
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotIconPickerTest, ::testing::Values(false, true));
