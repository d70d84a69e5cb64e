#pragma once
// kplGui3dTimeControls: puts the time controls into the widget creator slots of the
// toolkit's factory ("CreateDays", "CreateEvent", "CreateYearCalendar") and of the
// classic GUI system ("Create3dDaysPro", "Create3dEventPro", "Create3dYearCalendarPro",
// whose shared event editor and year calendar kplGui3dSystem::BuildSharedResources
// makes). Start-up calls it beside kplGui3dPanels::InstallCreators, whose buttons, title
// bars, text fields and numeric pads the time controls are made of. The time picker is
// made by the app's widget factory (vnFactory::CreateTimePicker).
//
// process-wide: through the slots it fills, which are the factory's and the classic system's.
class kplGui3dTimeControls {
public:
    kplGui3dTimeControls() = delete;

    // Fills every slot the time controls own; calling it again fills them again.
    static void InstallCreators();
};
