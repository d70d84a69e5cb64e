#pragma once
// EEditMode: the app's edit mode. Icon records carry one (the option icons of the mode
// chooser), the rows' swipe options report one, and the app holds the current one.
#include <string>

enum class EEditMode {
    Timer = 0,         // a tap on a widget opens its week timers
    Info = 1,          // information mode
    Normal = 2,        // ordinary operation
    Recording = 3,     // a scenario is being recorded
    Zwave = 4,         // Z-Wave configuration
    EditUI = 5,        // interface editing: rename, re-icon, remove
    ForceTimer = 6,    // forced timers
    Favorites = 7,     // editing the favourites
    TimerCalendar = 8, // timer calendars
};

std::string ToString(EEditMode mode);
