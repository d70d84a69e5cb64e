#pragma once
// Which fields the countdown panel shows: hours, minutes and seconds; minutes and
// seconds; or the seconds alone.
#include <string>

enum class ECountdownType { hh_mm_ss = 0, mm_ss = 1, ss = 2 };

std::string ToString(ECountdownType type);
