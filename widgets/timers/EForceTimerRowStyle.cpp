/*
 * Gives a row style's enumerator name, or the number of a value without one.
 */
#include "widgets/timers/EForceTimerRowStyle.h"

std::string ToString(EForceTimerRowStyle style) {
    switch (style) {
    case EForceTimerRowStyle::StartDate: return "StartDate";
    case EForceTimerRowStyle::StartEndDate: return "StartEndDate";
    }
    return std::to_string(static_cast<int>(style));
}
