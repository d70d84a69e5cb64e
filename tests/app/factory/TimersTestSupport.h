#pragma once
// Helpers for the tests of the countdown, the date pickers and the week scheduler: the
// app's widget factory with the time controls and the stand-in image widget on the
// widgets' GUI system, "now" on the world's fake clock (Tuesday 5 March 2024, 09:41),
// the app area of the 1080 x 1920 screen, scripted clicks and the calendar's day cells.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "engine/World.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/time/kplGui3dYearCalendarProController.h"

#include <string>
#include <vector>

namespace timers_test {

using toolkit_test::Local;

class TimersTest : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        toolkit_test::SetNow(clock, Local(2024, 3, 5, 9, 41));
        m_hooks.Install(clock);
        StartPanels();
        vnFactoryCreators::Install();
        vnScreen::SetAppWidth(2.f * 1080 / 1920, false);
        vnScreen::SetAppHeight(2, false);
        // the first frame has no frame time
        Frames(1);
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
        m_hooks.Uninstall();
    }
    // Clicks the middle of each item in turn, two frames apart, and runs the frames.
    void Click(const std::vector<const kplIGui3dItem*>& items) {
        engine::InputSystem::Detach(*world);
        std::string script;
        long frame = static_cast<long>(world->time().frameCount) + 1;
        for (const kplIGui3dItem* item : items) {
            script += std::to_string(frame) + " click " + Px(*item) + "\n";
            frame += 2;
        }
        Script(script);
        Frames(static_cast<int>(2 * items.size()));
    }
    void Click(const kplIGui3dItem& item) { Click(std::vector<const kplIGui3dItem*>{&item}); }
    void Click(const kplIGui3dBaseController& widget) { Click(*widget.item()); }

    static kplGui3dYearCalendarProController& Calendar(kplIGui3dYearCalendarProController* c) {
        return dynamic_cast<kplGui3dYearCalendarProController&>(*c);
    }
    // The cell of `day` of the month shown.
    static kplIGui3dButtonProController& Day(kplIGui3dYearCalendarProController* c, int day) {
        kplGui3dYearCalendarProController& calendar = Calendar(c);
        return *calendar.cell(calendar.startDayIndex() + day - 1);
    }
    // Sets the app's row height to `r` (through the row scale).
    static void RowHeight(float r) {
        vnUtility::set_scaleFactor(1);
        vnUtility::set_scaleFactor(r / vnUtility::CalculateHeightRow(0));
    }

    toolkit_test::TimeControlsHooks m_hooks;
};

} // namespace timers_test
