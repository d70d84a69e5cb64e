// The time controls the app's widget factory makes, with the product's creators on a
// started GUI system: the timing scheduler and the app's year timer calendar in the
// two-unit band, and a recorded-scenario row whose long press opens the real list panel.
#include "tests/toolkit/TimeControlsTestSupport.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "services/vnFactory.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/System.h"
#include "toolkit/time/kplGui3dTimingSchedulerProController.h"
#include "toolkit/time/kplIGui3dDaysProController.h"
#include "widgets/rows/kplGui3dTavRowRemoteScenarioProController.h"
#include "widgets/timers/kplGui3dTavYearTimerCalendarProController.h"

#include <string>

using namespace widgets_test;

namespace {

// Runs factory-made time controls against a controlled clock and scripted mouse input. SetUp fixes
// the time and installs the hooks and the creators before StartPanels, then sets the screen size
// that the panels are measured against. Tests create a widget through the factory or a creator,
// cast it to its concrete class and read its layout or state. Input is written as a script for
// coming frames and takes effect as Frames advances the world. TearDown removes the creators first
// and the hooks last, so the hooks remain in place while the base class tears down.
class TimeControlsFactoryTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        toolkit_test::SetNow(clock, toolkit_test::Local(2024, 5, 15, 9, 41));
        m_hooks.Install(clock);
        vnFactoryCreators::Install();
        StartPanels();
        // The view is 2 units high and 2 * 1080 / 1920 = 1.125 wide, a portrait screen. The size
        // checks below rest on these two numbers.
        vnScreen::SetAppWidth(2.f * 1080 / 1920, false);
        vnScreen::SetAppHeight(2, false);
    }
    void TearDown() override {
        vnFactoryCreators::Uninstall();
        WidgetsTest::TearDown();
        m_hooks.Uninstall();
    }
    toolkit_test::TimeControlsHooks m_hooks;
};

} // namespace

// Checks the state straight after creation: no test code sizes, places or updates either panel, so
// what is measured comes from the factory call.
TEST_F(TimeControlsFactoryTest, BothPanelsComeInTheTwoUnitBandCentred) {
    const float W = vnScreen::AppWidth();
    auto scheduler = vnFactory::CreateTimingSchedulerRef("_timingScheduler");
    auto* panel = dynamic_cast<kplGui3dTimingSchedulerProController*>(scheduler.get());
    ASSERT_NE(nullptr, panel);
    auto calendarRef = vnFactory::CreateYearTimerCalendar("_yearTimerCalendar");
    auto* calendar = dynamic_cast<kplGui3dTavYearTimerCalendarProController*>(calendarRef.get());
    ASSERT_NE(nullptr, calendar);
    // Both pointers are cast to the common base because a braced list needs one element type.
    for (kplIGui3dBaseController* w :
         {static_cast<kplIGui3dBaseController*>(panel), static_cast<kplIGui3dBaseController*>(calendar)}) {
        SCOPED_TRACE(w->item()->name());
        EXPECT_NEAR(W, w->item()->size().x, 1e-5);
        EXPECT_NEAR(2, w->item()->size().y, 1e-5);
        EXPECT_EQ(kpl::Stage::Gui::System::mainLayerID(), w->item()->layer());
        EXPECT_TRUE(w->item()->isActive());
        EXPECT_NEAR(0, w->item()->bounds().center().x, 1e-4); // centred on the view
    }
    EXPECT_EQ("_timingScheduler", panel->item()->name());
    EXPECT_EQ("_yearTimerCalendar", calendar->item()->name());
    EXPECT_EQ("TIMING SCHEDULER", panel->label());
    EXPECT_EQ("CALENDAR", calendar->label());
    // laid out once: the title bar already spans the panel
    EXPECT_NEAR(W, panel->titleBar()->item()->size().x, 1e-5);
    EXPECT_NEAR(W, calendar->titleBar()->item()->size().x, 1e-5);
}

TEST_F(TimeControlsFactoryTest, ALongPressOnARecordedScenarioRowOpensTheRealList) {
    tavtest::LogCapture log;
    auto ref = vnFactory::CreateRemoteScenario("scenario");
    auto* row = dynamic_cast<kplGui3dTavRowRemoteScenarioProController*>(ref.get());
    ASSERT_NE(nullptr, row);
    // At 1.1 units the row fits the 1.125 wide view, and x = -0.55 is half its width, which
    // centres it.
    row->item()->set_size({1.1f, RowH(), 0});
    row->item()->transform()->set_position({-0.55f, 0.5f, 0});
    row->Update();
    // The button's screen position is taken after Update, once the layout has put the button in
    // place.
    const std::string on = Px(*row->commandRow().buttonItem());
    // Script lines name absolute frames, so the press is set for the next one. At frame 20 the
    // press falls on 21 and the release on 30, and the 12 frames run below go past both.
    const long f = static_cast<long>(world->time().frameCount) + 1;
    Script(std::to_string(f) + " mouse down 0 " + on + "\n" + std::to_string(f + 9) + " mouse up 0 " + on + "\n");
    Frames(12);
    auto* panel = dynamic_cast<kplGui3dTimingSchedulerProController*>(row->timingScheduler());
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ("_timingScheduler", panel->item()->name());
    // The capture was created before the press, so a failure message logged while opening would be
    // found here.
    EXPECT_FALSE(log.Contains("the list cannot open"));
    // set up by the row: its label, the record icon, both option icons and the camera
    EXPECT_EQ(row->baseItemRow()->label(), panel->label());
    EXPECT_FALSE(panel->enableDays());
    EXPECT_TRUE(panel->titleBar()->buttonOption()->item()->isActive());
    EXPECT_TRUE(panel->titleBar()->buttonCommand()->item()->isActive());
    // The icon is recognised by its texture offset, and comparing x is enough for this check.
    EXPECT_EQ(IconModel::Rec().IconTextureOffset().x,
              panel->titleBar()->buttonRight()->item()->mesh()->textureOffset().x);
    // the back arrow closes it
    Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " +
           Px(*panel->titleBar()->buttonLeft()->item()) + "\n");
    // The click is set for the next frame; the extra frames let the row react and drop its pointer
    // to the panel.
    Frames(3);
    EXPECT_EQ(nullptr, row->timingScheduler());
}

TEST_F(TimeControlsFactoryTest, TheDaysDeveloperRoutineStartsOnTuesdayThursdayAndSundayAndLogsChanges) {
    tavtest::LogCapture log;
    // Calls the creator directly instead of going through vnFactory.
    kplIGui3dDaysProController* days = vnFactoryCreators::create_days().get();
    ASSERT_NE(nullptr, days);
    // One bit per day, with Monday as bit 0: 74 = 2 + 8 + 64, which is bits 1, 3 and 6, so
    // Tuesday, Thursday and Sunday.
    EXPECT_EQ(74, days->maskDays());
    EXPECT_TRUE(days->toggle());
    EXPECT_TRUE(days->alwaysOneSelected());
    EXPECT_NEAR(1, days->item()->size().x, 1e-6);
    EXPECT_NEAR(0.2f, days->item()->size().y, 1e-6);
    EXPECT_NEAR(0, days->item()->bounds().center().x, 1e-4);
    // Index 1 matches bit 1 of the mask, which is set, while bit 0 is clear, so the day buttons
    // agree with the number.
    EXPECT_TRUE(days->days()[1]->selected());
    EXPECT_FALSE(days->days()[0]->selected());
    // Mask 1 leaves Monday alone selected. It differs from 74, so it counts as a change and
    // reaches the log, and with one day still on it respects alwaysOneSelected.
    days->set_maskDays(1);
    EXPECT_TRUE(log.Contains("Mask 1"));
}
