// Headless screens of the week chronothermostat panel made by the widget factory over the
// app area: Monday's view of a ramp week, switched on, and the same in a multi-day edit
// with Monday, Wednesday and Friday chosen, upright and on a landscape screen; its
// waiting look; and one hour slider with its value text.
#include "tests/app/factory/TimerScreensSupport.h"

#include "services/vnFactory.h"
#include "tests/support/DemoClimateSheet.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dSliderProController.h"
#include "widgets/climate/kplGui3dTavChronothermostatProController.h"
#include "widgets/climate/kplGui3dTavDaysProController.h"
#include "widgets/climate/kplIGui3dTavChronothermostatSliderProController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ScreenshotChronothermostatTest : public timer_screens::TimerScreensTest {
protected:
    bool StartOnMonday(int width, int height) {
        if (!Start(width, height)) return false;
        kplGui3dMeshText::set_locale("en-US");
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 13, 9, 41));
        return true;
    }
    // The panel on Monday with a week rising by half a degree an hour from 15 each day,
    // switched on.
    kplGui3dTavChronothermostatProController& LayPanel() {
        auto* panel =
            dynamic_cast<kplGui3dTavChronothermostatProController*>(vnFactory::CreateChronothermostat("Bedroom").get());
        // edit, copy and paste as a timed thermostat's own icons 4, 2 and 3 draw them
        std::string error;
        EXPECT_TRUE(tavtest::LoadDemoClimateSheet(resources, &error)) << error;
        panel->SetIcon(tavtest::DemoClimateRecord(resources, 4), tavtest::DemoClimateRecord(resources, 2),
                       tavtest::DemoClimateRecord(resources, 3), Icon("switch_off", "switch_on"));
        panel->set_valueMin(5);
        panel->set_valueMax(30);
        panel->set_valueStep(0.5f);
        panel->SetValue(true);
        std::vector<float> week(168);
        for (int i = 0; i < 168; ++i) week[i] = 15 + 0.5f * static_cast<float>(i % 24);
        panel->SetValue(week);
        panel->Update();
        Frames(8);
        return *panel;
    }
    void TapOn(const kplIGui3dItem& item) {
        Script(std::to_string(world->time().frameCount + 1) + " click " + Px(item) + "\n");
        Frames(4);
    }
    void MultiDayEdit(kplGui3dTavChronothermostatProController& panel) {
        TapOn(*panel.editButton()->item());
        auto& days = dynamic_cast<kplGui3dTavDaysProController&>(*panel.days());
        TapOn(*days.dayButton(2)->item());
        TapOn(*days.dayButton(4)->item());
        Frames(4);
    }

    kpl::Stage::ResourcesManager resources;
};

} // namespace

TEST_F(ScreenshotChronothermostatTest, MondayOnUpright) {
    if (!StartOnMonday(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = LayPanel();
    Check("chronothermostat_monday_on_1080x1920.png");
    MultiDayEdit(panel);
    Check("chronothermostat_multi_day_edit_1080x1920.png");
}

TEST_F(ScreenshotChronothermostatTest, MondayOnLandscape) {
    if (!StartOnMonday(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = LayPanel();
    Check("chronothermostat_monday_on_1280x720.png");
    MultiDayEdit(panel);
    Check("chronothermostat_multi_day_edit_1280x720.png");
}

// The waiting look of a panel whose programme has not come: the bar alone under the text.
TEST_F(ScreenshotChronothermostatTest, WaitingForItsProgrammeUpright) {
    if (!StartOnMonday(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = LayPanel();
    panel.set_isWaiting(true);
    panel.Update();
    Frames(4);
    Check("chronothermostat_waiting_1080x1920.png");
}

TEST_F(ScreenshotChronothermostatTest, AnHourSliderWithItsValue) {
    if (!StartOnMonday(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    auto& panel = LayPanel();
    kplIGui3dTavChronothermostatSliderProController* row = panel.hourSlider(3);
    row->Slider()->SetValue(18.5f);
    Frames(2);
    CheckControl(*row->item(), "chronothermostat_hour_slider_1080x1920.png");
}
