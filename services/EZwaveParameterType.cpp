#include "services/EZwaveParameterType.h"

std::string ToString(EZwaveParameterType type) {
    switch (type) {
    case EZwaveParameterType::Unknown: return "Unknown";
    case EZwaveParameterType::RangeMapped: return "RangeMapped";
    case EZwaveParameterType::Constant: return "Constant";
    case EZwaveParameterType::Bitset: return "Bitset";
    case EZwaveParameterType::Range: return "Range";
    case EZwaveParameterType::BitRange: return "BitRange";
    }
    return std::to_string(static_cast<int>(type));
}
