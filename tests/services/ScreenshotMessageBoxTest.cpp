// Headless screens of the app's message box, compared with their reviewed references:
// an Alert over the app with effects off (its black, 0.2 transparent backdrop) and on
// (the blurred interface behind it), upright and on a landscape screen.
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "tests/toolkit/PanelsTestSupport.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/panels/kplIGui3dAppUtility.h"

using namespace toolkit_test;

namespace {

class ScreenshotMessageBoxTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
    }
    void TearDown() override {
        vnUtility::ResetStatic();
        vnScreen::ResetStatic();
        kplIGui3dAppUtility::Install(nullptr);
        IconModel::InstallFeaturesReader({});
        PanelsTest::TearDown();
        m_device.Stop();
    }
    // False when the test must skip (no headless context).
    bool Begin(bool useFX, int width = 1080, int height = 1920) {
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        vnUtility::set_useFX(useFX);
        StartPanels(true, useFX ? 1 : 0); // with effects, a blur camera
        vnUtility::InstallToolkitHooks();
        vnScreen::Init(EVnScreenOrientation::Portrait, false, false);
        Frames(1);
        return true;
    }
    void ShowAlert() {
        ASSERT_TRUE(vnUtility::showGfxMessage("Restart the app to apply the new language ?",
                                              vnUtility::EMessaggeBoxLogType::Alert, std::nullopt,
                                              engine::TextAlignment::Center, false));
        Frames(2);
    }

    ScreenDevice m_device;
    std::string m_skipReason;
};

} // namespace

TEST_F(ScreenshotMessageBoxTest, AnAlertWithEffectsOff) {
    if (!Begin(false)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ShowAlert();
    ScreenDevice::Check("app_message_box_alert.png");
}

TEST_F(ScreenshotMessageBoxTest, AnAlertWithEffectsOn) {
    if (!Begin(true)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ShowAlert();
    ScreenDevice::Check("app_message_box_alert_fx.png");
}

TEST_F(ScreenshotMessageBoxTest, AnAlertOnALandscapeScreen) {
    if (!Begin(false, 1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    ShowAlert();
    ScreenDevice::Check("app_message_box_alert_landscape.png");
}
