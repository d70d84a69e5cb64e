#pragma once
// EShutterState: the selected button of a shutter row (left arrow, hand, right arrow);
// `unknown` until a value is set. The shutter node uses the same numbers (close 1, stop 2,
// open 3).
#include <string>

enum class EShutterState { left = 1, center = 2, right = 3, unknown = 4 };

std::string ToString(EShutterState state);
