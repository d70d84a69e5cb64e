/*
 * Turns a countdown type into its enumerator name, or its number when none matches.
 */
#include "widgets/timers/ECountdownType.h"

std::string ToString(ECountdownType type) {
    switch (type) {
    case ECountdownType::hh_mm_ss: return "hh_mm_ss";
    case ECountdownType::mm_ss: return "mm_ss";
    case ECountdownType::ss: return "ss";
    }
    return std::to_string(static_cast<int>(type));
}
