#pragma once
// What the date-time picker edits: a calendar day with the time tab beside it (Date), a
// time of day with the date tab beside it (Time), the time alone (OnlyTime), the day
// alone (OnlyDate), or a duration of up to 99 units and 59 sub-units (OnlyTimeOffset).
#include <cstdint>

enum class EDateTimePickerMode : std::int32_t { Date = 0, Time = 1, OnlyTime = 2, OnlyDate = 3, OnlyTimeOffset = 4 };
