#pragma once
// kplGui3dTimeControls: puts the time controls into the widget creator slots of the
// toolkit's factory ("CreateDays", "CreateEvent", "CreateYearCalendar",
// "CreateEventSummary", "CreateTimer", "CreateYearTimerCalendar") and of the classic GUI
// system ("Create3dDaysPro", "Create3dEventPro", "Create3dYearCalendarPro",
// "Create3dEventSummaryPro", "Create3dTimerPro", "Create3dYearTimerCalendarPro", whose
// shared event editor, year calendar, weekly timer panel and year timer calendar
// kplGui3dSystem::BuildSharedResources makes). Start-up calls it beside kplGui3dPanels::InstallCreators, whose buttons,
// title bars, text fields and numeric pads the time controls are made of. The time picker and the timing scheduler are
// made by the app's widget factory (vnFactory::CreateTimePicker, vnFactory::CreateTimingScheduler).
//
// process-wide: through the slots it fills, which are the factory's and the classic system's.
class kplGui3dTimeControls {
public:
    kplGui3dTimeControls() = delete;

    // Fills every slot the time controls own; calling it again fills them again.
    static void InstallCreators();
};
