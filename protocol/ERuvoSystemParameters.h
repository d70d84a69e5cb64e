#pragma once
#include <cstdint>
#include <string>

namespace kpl {

// Parameter identifiers of the connection layer.
enum class ERuvoSystemParameters : std::uint32_t {
    Application = 1000000,
    Monitor = 1000001,  // login frame and answer of the monitor connection
    Command = 1000002,  // login frame and answer of the command connection
    Relation = 1000003, // ties the monitor connection to the command connection
    HeartBeat = 1000004,
    UserData = 1010000,
};

std::string ToString(ERuvoSystemParameters e);

} // namespace kpl
