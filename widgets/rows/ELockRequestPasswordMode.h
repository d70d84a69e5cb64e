#pragma once
// ELockRequestPasswordMode: when a lock row asks for its code. Always asks in both
// directions, Activation only to switch to true, Deactivation only to switch to false;
// Unknown is treated as Always.
#include <string>

enum class ELockRequestPasswordMode { Always = 0, Activation = 1, Deactivation = 2, Unknown = 3 };
std::string ToString(ELockRequestPasswordMode mode);
