#pragma once
// kplGui3dTavPeriodRules: how a row with a start and an end date-time takes a date-time
// picked for one of them (the forced-timer row and the schedule row).
//
// - A picked start is taken only when it lies before the end.
// - A picked end at or after the start is taken. An end before the start on the start's
//   own calendar day is read as that time on the next day (the window runs overnight);
//   past 31 December 9999 it becomes the latest representable date-time. An end before
//   the start on another day is not taken.
#include "platform/DateTime.h"

#include <optional>

class kplGui3dTavPeriodRules {
public:
    kplGui3dTavPeriodRules() = delete;

    // The new start, none when the start stays.
    static std::optional<platform::DateTime> PickedStart(const platform::DateTime& end,
                                                         const platform::DateTime& picked);
    // The new end, none when the end stays.
    static std::optional<platform::DateTime> PickedEnd(const platform::DateTime& start,
                                                       const platform::DateTime& picked);
};
