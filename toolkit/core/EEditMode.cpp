/*
 * Turns an edit mode into its enumerator's name for text output; a value outside the listed ones
 * comes back as its decimal number, so 9 gives "9".
 */
#include "toolkit/core/EEditMode.h"

std::string ToString(EEditMode mode) {
    switch (mode) {
    case EEditMode::Timer: return "Timer";
    case EEditMode::Info: return "Info";
    case EEditMode::Normal: return "Normal";
    case EEditMode::Recording: return "Recording";
    case EEditMode::Zwave: return "Zwave";
    case EEditMode::EditUI: return "EditUI";
    case EEditMode::ForceTimer: return "ForceTimer";
    case EEditMode::Favorites: return "Favorites";
    case EEditMode::TimerCalendar: return "TimerCalendar";
    }
    return std::to_string(static_cast<int>(mode));
}
