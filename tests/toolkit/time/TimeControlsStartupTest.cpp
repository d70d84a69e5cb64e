// The time controls as the start-up installs them: the toolkit factory's creators make
// them under the GUI host on the main layer, and the classic GUI system's shared
// resources hold a hidden event editor, year calendar, weekly timer panel (editing in
// that event editor) and year timer calendar of their own.
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/System.h"
#include "toolkit/time/kplGui3dDaysProController.h"
#include "toolkit/time/kplGui3dEventProController.h"
#include "toolkit/time/kplGui3dEventSummaryProController.h"
#include "toolkit/time/kplGui3dTimerProController.h"
#include "toolkit/time/kplGui3dYearCalendarProController.h"
#include "toolkit/time/kplGui3dYearTimerCalendarProController.h"

#include <string>

using namespace toolkit_test;
using kpl::Stage::Gui::System;

namespace {

class TimeControlsStartupTest : public TimeControlsTest {};

} // namespace

TEST_F(TimeControlsStartupTest, TheGuiSystemsCreatorsMakeTheTimeControls) {
    tavtest::LogCapture log;
    struct Made {
        kplIGui3dBaseController* control;
        const char* name;
    } made[] = {
        {dynamic_cast<kplGui3dDaysProController*>(System::CreateDays()), "kpl.Stage.Days"},
        {dynamic_cast<kplGui3dEventProController*>(System::CreateEvent()), "kpl.Stage.Event"},
        {dynamic_cast<kplGui3dYearCalendarProController*>(System::CreateYearCalendar()), "kpl.Stage.YearCalendar"},
        {dynamic_cast<kplGui3dEventSummaryProController*>(System::CreateEventSummary()), "kpl.Stage.EventSummary"},
        {dynamic_cast<kplGui3dTimerProController*>(System::CreateTimer()), "kpl.Stage.Timer"},
        {dynamic_cast<kplGui3dYearTimerCalendarProController*>(System::CreateYearTimerCalendar()),
         "kpl.Stage.YearTimerCalendar"},
    };
    for (const Made& m : made) {
        SCOPED_TRACE(m.name);
        ASSERT_NE(nullptr, m.control);
        EXPECT_EQ(m.name, m.control->item()->name());
        EXPECT_EQ(System::mainLayerID(), m.control->item()->layer());
        EXPECT_EQ(System::transform(), m.control->item()->transform()->parent());
    }
    EXPECT_FALSE(log.Contains("installed; going without it"));

    // once the slot is empty again the system says so and hands out none
    kpl::Stage::Factory::InstallCreator("CreateYearCalendar", {});
    EXPECT_EQ(nullptr, System::CreateYearCalendar());
    EXPECT_TRUE(log.Contains("no year calendar widget installed; going without it"));
}

TEST_F(TimeControlsStartupTest, TheClassicSharedResourcesHoldHiddenTimeControls) {
    tavtest::LogCapture log;
    kplGui3dSystem::BuildSharedResources();
    for (const char* name :
         {"_sharedEventPro", "_sharedYearCalendarPro", "_sharedTimerPro", "_sharedYearTimerCalendarPro"})
        EXPECT_FALSE(log.Contains(std::string("going without ") + name)) << name;
    struct Shared {
        kplIGui3dBaseController* control;
        const char* name;
    } shared[] = {
        {dynamic_cast<kplGui3dEventProController*>(kplGui3dSystem::sharedEventPro()), "_sharedEventPro"},
        {dynamic_cast<kplGui3dYearCalendarProController*>(kplGui3dSystem::sharedYearCalendarPro()),
         "_sharedYearCalendarPro"},
        {dynamic_cast<kplGui3dTimerProController*>(kplGui3dSystem::sharedTimerPro()), "_sharedTimerPro"},
        {dynamic_cast<kplGui3dYearTimerCalendarProController*>(kplGui3dSystem::sharedYearTimerCalendarPro()),
         "_sharedYearTimerCalendarPro"},
    };
    for (const Shared& s : shared) {
        SCOPED_TRACE(s.name);
        ASSERT_NE(nullptr, s.control);
        EXPECT_EQ(s.name, s.control->item()->name());
        EXPECT_FALSE(s.control->item()->isActive());
        EXPECT_EQ(kplGui3dSystem::layerID(), s.control->item()->layer());
    }
    // the shared weekly timer panel edits in the shared event editor
    auto* timer = dynamic_cast<kplGui3dTimerProController*>(kplGui3dSystem::sharedTimerPro());
    EXPECT_EQ(kplGui3dSystem::sharedEventPro(), timer->eventController());
    // the shared calendar is a whole one: the current month with its 49 cells
    auto* calendar = dynamic_cast<kplGui3dYearCalendarProController*>(kplGui3dSystem::sharedYearCalendarPro());
    ASSERT_NE(nullptr, calendar->cell(48));
    EXPECT_EQ(Local(2024, 5, 1), calendar->currentMonthYear());
}
