#pragma once
// EZwaveParameterType: the kind of a Z-Wave configuration parameter, as its device
// description names it.
#include <string>

enum class EZwaveParameterType {
    Unknown = 0,
    RangeMapped = 1,
    Constant = 2,
    Bitset = 3,
    Range = 4,
    BitRange = 5,
};

std::string ToString(EZwaveParameterType type);
