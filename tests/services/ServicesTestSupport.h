#pragma once
// Pieces of the app utility tests: a world on a fake clock with the toolkit's test skin,
// a main camera whose view the test sets, fresh app state in every test, a main
// controller and a session that record what the utilities ask of them.
#include "engine/Device.h"
#include "engine/Screen.h"
#include "engine/input/ScreenEvents.h"
#include "link/ITavClientController.h"
#include "services/vnIMainController.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplSystem.h"
#include "toolkit/panels/kplIGui3dAppUtility.h"

#include <string>
#include <vector>

namespace app_test {

// A main camera with the view the test gives it.
class FakeMainCamera final : public kplIGui3dOrthogonalCameraProController {
public:
    kplIGui3dImageProController* background() const override { return nullptr; }
    engine::Camera* camera() const override { return nullptr; }
    engine::Vector3 worldViewMin() const override { return min; }
    engine::Vector3 worldViewMax() const override { return min + delta; }
    engine::Vector3 worldViewDelta() const override { return delta; }
    engine::Vector2 pixelSize() const override { return pixel; }
    void Update() override {}

    engine::Vector3 min{-1, -1, 0};
    engine::Vector3 delta{2, 2, 0};
    engine::Vector2 pixel{0.001f, 0.001f};
};

// A main controller that records the home button's colours and blinking.
class FakeMainController final : public vnIMainController {
public:
    std::string randomAppID() const override { return appID; }
    kpl::Ruvo::LogicDataTunnelManager* logicDataTunnelManager() const override { return tunnel; }
    kpl::Stage::ResourcesManager* resources() const override { return resourcesManager; }
    engine::Color32 homeButtonColorA() const override { return colorA; }
    void set_homeButtonColorA(engine::Color32 c) override { colorA = c; }
    engine::Color32 homeButtonColorB() const override { return colorB; }
    void set_homeButtonColorB(engine::Color32 c) override { colorB = c; }
    void coManagerHomeButton(bool isAnimate, float duration) override { calls.push_back({isAnimate, duration}); }

    struct Call {
        bool isAnimate;
        float duration;
    };
    std::string appID;
    kpl::Ruvo::LogicDataTunnelManager* tunnel = nullptr;
    kpl::Stage::ResourcesManager* resourcesManager = nullptr;
    engine::Color32 colorA, colorB;
    std::vector<Call> calls;
};

// A session that only hands out the scene it is given (and records what is sent).
using FakeSession = tavtest::RecordingTavClientController;

// A world on a fake clock with the test skin, the fake main camera, a 1080 x 1920
// portrait screen, a desktop device and the app state of a fresh start; the hooks the
// app installs in the toolkit are installed.
class AppTest : public toolkit_test::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ResetAll();
        kpl::Stage::Gui::System::fields().m_mainCamera = {&camera, nullptr};
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::set_orientation(engine::EScreenOrientation::Portrait);
        vnUtility::InstallToolkitHooks();
    }
    void TearDown() override {
        ResetAll();
        kplIGui3dAppUtility::Install(nullptr);
        IconModel::InstallFeaturesReader({});
        ToolkitTest::TearDown();
    }
    static void ResetAll() {
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        kpl::Stage::kplSystem::ResetStatic();
        engine::Screen::Reset();
        engine::ScreenEvents::Reset();
        engine::Device::set_type(engine::EDeviceType::Desktop);
        engine::Device::set_model("");
        engine::Device::set_isMobilePlatform(false);
        engine::Device::set_platform(engine::EDevicePlatform::Other);
    }

    FakeMainCamera camera;
};

} // namespace app_test
