#include "protocol/ERuvoSystemParameters.h"

namespace kpl {

std::string ToString(ERuvoSystemParameters e) {
    switch (e) {
    case ERuvoSystemParameters::Application: return "Application";
    case ERuvoSystemParameters::Monitor: return "Monitor";
    case ERuvoSystemParameters::Command: return "Command";
    case ERuvoSystemParameters::Relation: return "Relation";
    case ERuvoSystemParameters::HeartBeat: return "HeartBeat";
    case ERuvoSystemParameters::UserData: return "UserData";
    }
    return std::to_string(static_cast<std::uint32_t>(e));
}

} // namespace kpl
