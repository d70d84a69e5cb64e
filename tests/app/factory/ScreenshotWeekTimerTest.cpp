// Headless screens of the week-timer panel made by the widget factory: two timers and
// event lines holding a switch, a slider, a shutter and a colour light, one line disabled
// and one with the mode drop-down, upright and on a landscape screen; the slider's
// editor open on its veil; the date calendar.
#include "tests/app/factory/TimerScreensSupport.h"

#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dEventProController.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "widgets/events/kplGui3dTavEventSummaryProController.h"
#include "widgets/timers/kplGui3dTavTimerProController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace widgets_test;
using Line = kplGui3dTavEventSummaryProController;

namespace {

class ScreenshotWeekTimerTest : public timer_screens::TimerScreensTest {
protected:
    // The panel over the app area with two timers and four lines of Tuesday.
    kplGui3dTavTimerProController& Lay() {
        auto* p = dynamic_cast<kplGui3dTavTimerProController*>(vnFactory::CreateTimer("_timer_Hall").get());
        p->item()->set_size({vnScreen::AppWidth(), vnScreen::AppHeight(), 0});
        p->item()->AlignToScreen(vnScreen::AlignmentMode());
        // the owner's layer (the factory leaves the panel where it was made)
        p->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
        p->set_label("Hall light");
        p->AddTimer("Morning");
        p->AddTimer("Evening");
        p->set_currentTimer(0);
        kplIGui3dEventProController* editor = kpl::Stage::Gui::System::CreateEventRef().get();
        editor->item()->set_isActive(false);
        p->SetEventController(editor);
        p->SelectToday();
        p->RemoveAllEvents();

        Line* sw = dynamic_cast<Line*>(p->AddEvent(0x80 | 0x1F, 6, 30, 0, false));
        sw->AddComponent(SwitchCopy("Hall light", true));

        Line* slider = dynamic_cast<Line*>(p->AddEvent(0x80 | 0x02, 7, 45, 0, false));
        slider->AddComponent(SliderCopy("Dimmer", 100, " %", 60));

        Line* shutter = dynamic_cast<Line*>(p->AddEvent(0x02 | 0x40, 8, 0, 0, true));
        shutter->AddComponent(ShutterCopy("Blinds", EShutterState::right));

        Line* colour = dynamic_cast<Line*>(p->AddEvent(0x80 | 0x7F, 0, 0, 3, false));
        colour->set_isModeEnable(true);
        colour->AddComponent(ColourCopy("Lamp", engine::Color32(255, 120, 0, 255)), {}, "Lamp");
        m_slider = slider;
        m_lines = {sw, slider, shutter, colour};
        p->Update();
        Frames(12);
        return *p;
    }

    // The panel's own texts and the lines' day letters read on a small screen too: the
    // timer's name and the day selector's letters; the lines' letters on one line, clear
    // of the time before them and of the mode drop-down and switch after them.
    void ExpectReadableDays() {
        toolkit_test::ExpectCapitalsAtLeast("_timersTab", toolkit_test::kLegibleCapitalPixels, true);
        toolkit_test::ExpectCapitalsAtLeast("_days", toolkit_test::kLegibleCapitalPixels, true);
        toolkit_test::ExpectCapitalsAtLeast("_textDays", toolkit_test::kLegibleCapitalPixels, true);
        for (Line* line : m_lines) {
            const engine::Bounds days = line->daysText()->textBounds();
            EXPECT_GT(days.min().x, line->timeBox()->item()->bounds().max().x);
            // the switch draws in a square of 0.75 of its cell's smaller side, centred
            const engine::Bounds sw = line->enableSwitch()->item()->bounds();
            float right = sw.center().x - 0.375f * std::min(sw.size().x, sw.size().y);
            if (line->isModeEnable()) right = line->modeSelector()->item()->bounds().min().x;
            EXPECT_LT(days.max().x, right);
        }
    }

    Line* m_slider = nullptr;
    std::vector<Line*> m_lines;
};

} // namespace

TEST_F(ScreenshotWeekTimerTest, PanelUpright) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Lay();
    Check("week_timer_panel_1080x1920.png");
    ExpectReadableDays();
}

TEST_F(ScreenshotWeekTimerTest, PanelLandscape) {
    if (!Start(1280, 720)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Lay();
    Check("week_timer_panel_1280x720.png");
    ExpectReadableDays();
}

TEST_F(ScreenshotWeekTimerTest, SliderEditorOnItsVeil) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    Lay();
    const engine::Vector3 cell = m_slider->cell()->item()->bounds().center();
    Frames(1);
    Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " + Px(cell) + "\n");
    Frames(4);
    ASSERT_NE(m_slider->editCopy(), nullptr);
    Check("week_timer_slider_editor_1080x1920.png");
}

TEST_F(ScreenshotWeekTimerTest, DateCalendar) {
    if (!Start(1080, 1920)) GTEST_SKIP() << "no headless OpenGL ES 3 context: " << m_skipReason;
    kplGui3dTavTimerProController& p = Lay();
    p.set_selectedDateInCalendar({toolkit_test::Local(2024, 5, 20), toolkit_test::Local(2024, 5, 24)});
    p.OpenYearCalendar();
    Frames(2);
    Check("week_timer_calendar_1080x1920.png");
}
