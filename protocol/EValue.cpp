#include "protocol/EValue.h"

namespace kpl {

std::string ToString(EValue e) {
    switch (e) {
    case EValue::UnKnown: return "UnKnown";
    case EValue::Bool: return "Bool";
    case EValue::Char: return "Char";
    case EValue::UChar: return "UChar";
    case EValue::Short: return "Short";
    case EValue::UShort: return "UShort";
    case EValue::Int: return "Int";
    case EValue::UInt: return "UInt";
    case EValue::Long: return "Long";
    case EValue::ULong: return "ULong";
    case EValue::Float: return "Float";
    case EValue::Double: return "Double";
    case EValue::CharString: return "CharString";
    case EValue::BinaryData: return "BinaryData";
    }
    return std::to_string(static_cast<int>(e));
}

} // namespace kpl
