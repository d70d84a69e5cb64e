// Headless screens of a scenario row's week timer as its controller opens it in the
// timer mode, on the factory's own panel: the timer's events of the day, each line
// holding the controller's idle copy of the row, one of them disabled; upright and on
// a landscape screen.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "controllers/scenario/scenarioMVController.h"
#include "engine/Screen.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "tests/support/RecordingTavClientController.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"

#include <gtest/gtest.h>

#include <memory>

using namespace widgets_test;
using SG = kpl::Ruvo::SceneGraph;

namespace {

// Runs upright for false and landscape for true. The scene, node and timers are built directly as
// members, without parsing a scene graph.
class ScreenshotScenarioControllerTest : public WidgetsScreenTest, public ::testing::WithParamInterface<bool> {
protected:
    // Destroy runs while the node, client and row are still there; a skipped test has no
    // controller. The edit mode must be reset because the test leaves it at Timer, and it is
    // shared by whatever runs next.
    void TearDown() override {
        if (controller) controller->Destroy();
        controller.reset();
        vnUtility::set_editMode(EEditMode::Normal);
        vnFactoryCreators::Uninstall();
        WidgetsScreenTest::TearDown();
        m_hooks.Uninstall();
    }
    // Must succeed before anything else in the test; on false only the skip reason has been set.
    bool Start() {
        const bool landscape = GetParam();
        const int width = landscape ? 1280 : 1080, height = landscape ? 720 : 1920;
        std::string error;
        if (!m_device.Start(width, height, &error)) {
            m_skipReason = error;
            return false;
        }
        engine::Screen::SetSize(width, height);
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 14, 9, 41)); // a Tuesday
        m_hooks.Install(clock);
        StartPanels(true, 0);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        return true;
    }
    // Builds both looks from the same atlas cell, so the selected one differs only in its tint:
    // white normally, the skin's selection colour when selected.
    static IconModel PlayIcon() {
        const kplIGui3dSkinPro& skin = Skin();
        const engine::Vector4 cell = skin.icons()->Get("play");
        IconModel icon;
        icon.set_Icon(skin.icons()->texture());
        icon.set_IconSelected(skin.icons()->texture());
        icon.set_IconTextureSize({cell.x, cell.y, 0});
        icon.set_IconTextureOffset({cell.z, cell.w, 0});
        icon.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        icon.set_IconSelectedTextureSize({cell.x, cell.y, 0});
        icon.set_IconSelectedTextureOffset({cell.z, cell.w, 0});
        icon.set_IconSelectedTextureColor(engine::Color32(skin.tavSelectionColor()));
        return icon;
    }

    toolkit_test::TimeControlsHooks m_hooks;
    SG::Scene scene;
    // Takes the scene's address, so the scene has to be declared before it.
    SG::Scenario node{&scene};
    kpl::Ruvo::SceneWeekTimerCollection timers;
    tavtest::RecordingTavClientController tav;
    // Last member, hence destroyed before the node and the client it points to.
    std::unique_ptr<scenarioMVController> controller;
};

} // namespace

TEST_P(ScreenshotScenarioControllerTest, WeekTimerOfAScenarioRow) {
    if (!Start()) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    node.reference = "12";
    node.name = "Movie night";
    kpl::Ruvo::SceneWeekTimer* evening = timers.AddTimerWeek("Evenings", 5, true);
    // The low seven bits are days with Monday at bit 0, and 0x80 marks the event as enabled. 0x80
    // | 0x1F is 0x9F, Monday to Friday; the clock's Tuesday is bit 0x02, so this event falls on
    // the day shown.
    evening->AddEvent(19, 30, 0, 0x80 | 0x1F, 0, "1"); // weekdays
    // 0x02 | 0x40 is 0x42. It includes Tuesday too, but lacks 0x80, so the same day shows one
    // enabled and one disabled event.
    evening->AddEvent(21, 0, 0, 0x02 | 0x40, 0, "1");  // Tuesday and Sunday, disabled
    // A second timer without events, so the collection holds more than the one whose lines are
    // drawn.
    timers.AddTimerWeek("Holidays", 6, false);
    node.SetTimers(&timers);

    kplIGui3dTavRowScenarioProController* row = vnFactory::CreateScenario("Movie night").get();
    ASSERT_NE(row, nullptr);
    row->baseItemRow()->set_label("Movie night");
    row->SetIcon(PlayIcon());
    row->item()->set_isActive(false); // the page behind the panel is not part of this screen
    controller = std::make_unique<scenarioMVController>(&node, &tav, row, nullptr, nullptr);
    // The mode has to be Timer before the click below, because the click opens the week timer only
    // as a result of that mode.
    vnUtility::set_editMode(EEditMode::Timer);
    row->onClickComponentCallback()();
    // Stops here if no panel was opened; otherwise the picture would be compared without its
    // subject.
    ASSERT_NE(controller->options().timerPanel(), nullptr);
    Frames(12);
    Check(std::string("scenario_week_timer") + (GetParam() ? "_1280x720" : "_1080x1920") + ".png");
}

// The two values are the orientations that Start turns into a screen size.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenshotScenarioControllerTest, ::testing::Values(false, true));
