// Headless screens of the forced-timer panel made by the widget factory: three forced
// timers (a switch, a slider and a colour light) with start and end, the heating's forced
// temperature, and a timer-calendar panel of start dates, upright and on a landscape
// screen; a shutter's editor open on its veil. The device rows are the controllers'
// copies, as the app embeds them.
#include "tests/app/factory/TimerScreensSupport.h"

#include "widgets/events/kplGui3dTavForceTimerProController.h"
#include "widgets/timers/kplGui3dTavRowForceTimerProController.h"

#include <gtest/gtest.h>

using namespace widgets_test;
using toolkit_test::Local;
using Row = kplGui3dTavRowForceTimerProController;

namespace {

class ScreenshotForceTimerTest : public timer_screens::TimerScreensTest {
protected:
    // The panel over the app area as its owners place it, titled `label`.
    kplGui3dTavForceTimerProController& Panel(const char* name, const char* label) {
        auto* p = dynamic_cast<kplGui3dTavForceTimerProController*>(vnFactory::CreateForceTimer(name).get());
        p->item()->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        p->item()->AlignToScreen(vnScreen::AlignmentMode());
        p->set_label(label);
        p->Update();
        return *p;
    }
    static Row& Entry(kplGui3dTavForceTimerProController& p, EForceTimerRowStyle style, int day, int hour, int endDay,
                      int endHour) {
        auto& row = dynamic_cast<Row&>(*p.addEvent(style));
        row.set_startDateTime(Local(2024, 5, day, hour, 0));
        row.set_endDateTime(Local(2024, 5, endDay, endHour, 30));
        return row;
    }
    void LayForcedTimers() {
        auto& p = Panel("_forceTimer", "Living room");
        const auto SE = EForceTimerRowStyle::StartEndDate;
        Row& a = Entry(p, SE, 14, 18, 14, 23);
        a.AddComponent(SwitchCopy("Hall light", true));
        a.Update();
        Row& b = Entry(p, SE, 15, 6, 15, 8);
        b.AddComponent(SliderCopy("Dimmer", 100, " %", 60));
        b.Update();
        Row& c = Entry(p, SE, 20, 21, 21, 1);
        c.AddComponent(ColourCopy("Lamp", engine::Color32(255, 120, 0, 255)), {}, "Lamp");
        c.Update();
        p.Update();
        Frames(12);
    }
    // The heating's forced set-point, its tuner live in the row's cell.
    void LayHeating() {
        auto& p = Panel("_forceTimer", "Heating");
        Row& r = Entry(p, EForceTimerRowStyle::StartEndDate, 14, 18, 14, 22);
        r.AddComponent(TunerCopy("Heating", 5, 30, 0.5f, 1, "°C", 19.5));
        r.Update();
        p.Update();
        Frames(12);
    }
    void LayTimerCalendar() {
        auto& p = Panel("_timerCalendar", "Garden irrigation");
        const auto SD = EForceTimerRowStyle::StartDate;
        for (int day : {16, 23}) {
            Row& r = Entry(p, SD, day, 7, day, 7);
            r.AddComponent(SwitchCopy("Irrigation", day == 16));
            r.set_uiStyle(SD);
            r.Update();
        }
        p.Update();
        Frames(12);
    }
    // One forced timer of a shutter whose editor the user opened.
    void OpenShutterEditor() {
        auto& p = Panel("_forceTimer", "Blinds");
        Row& r = Entry(p, EForceTimerRowStyle::StartEndDate, 14, 20, 15, 7);
        r.AddComponent(ShutterCopy("Blinds", EShutterState::right));
        r.Update();
        p.Update();
        Frames(12);
        const engine::Vector3 cell = r.cell()->item()->bounds().center();
        Frames(1);
        Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " + Px(cell) + "\n");
        Frames(4);
        ASSERT_NE(r.editCopy(), nullptr);
    }
};

} // namespace

TEST_F(ScreenshotForceTimerTest, ForcedTimersUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayForcedTimers();
    Check("force_timer_panel_1080x1920.png");
}

TEST_F(ScreenshotForceTimerTest, ForcedTimersLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayForcedTimers();
    Check("force_timer_panel_1280x720.png");
}

TEST_F(ScreenshotForceTimerTest, TheHeatingsTemperatureFitsItsCellUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayHeating();
    Check("force_timer_tuner_1080x1920.png");
}

TEST_F(ScreenshotForceTimerTest, TheHeatingsTemperatureFitsItsCellLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayHeating();
    Check("force_timer_tuner_1280x720.png");
}

TEST_F(ScreenshotForceTimerTest, TimerCalendarUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayTimerCalendar();
    Check("timer_calendar_panel_1080x1920.png");
}

TEST_F(ScreenshotForceTimerTest, TimerCalendarLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    LayTimerCalendar();
    Check("timer_calendar_panel_1280x720.png");
}

TEST_F(ScreenshotForceTimerTest, ShutterEditorOnItsVeilUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    OpenShutterEditor();
    Check("force_timer_shutter_editor_1080x1920.png");
}

TEST_F(ScreenshotForceTimerTest, ShutterEditorOnItsVeilLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    OpenShutterEditor();
    Check("force_timer_shutter_editor_1280x720.png");
}
