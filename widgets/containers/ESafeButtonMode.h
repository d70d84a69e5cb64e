#pragma once
// ESafeButtonMode: what a tap on the safe button does: Reload raises its logout event,
// Normal nothing.
#include <string>

enum class ESafeButtonMode { Reload = 0, Normal = 1 };

std::string ToString(ESafeButtonMode mode);
