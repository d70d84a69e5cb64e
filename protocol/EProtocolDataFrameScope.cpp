#include "protocol/EProtocolDataFrameScope.h"

namespace kpl {

std::string ToString(EProtocolDataFrameScope e) {
    switch (e) {
    case EProtocolDataFrameScope::Read: return "Read";
    case EProtocolDataFrameScope::Write: return "Write";
    case EProtocolDataFrameScope::Response: return "Response";
    case EProtocolDataFrameScope::Physical: return "Physical";
    }
    return std::to_string(static_cast<int>(e));
}

} // namespace kpl
