#pragma once
// EForceTimerRowStyle: what a forced-timer row shows of its period.
#include <string>

enum class EForceTimerRowStyle {
    StartDate = 0,    // the start date only
    StartEndDate = 1, // start and end date
};

std::string ToString(EForceTimerRowStyle style);
