#pragma once
// The kind of a line shown by the log monitor; every kind is drawn alike.
#include <string>

enum class ELogType { Error = 0, Info = 1, Warning = 2 };

std::string ToString(ELogType type);
