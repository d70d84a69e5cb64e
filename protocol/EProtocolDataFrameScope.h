#pragma once
#include <cstdint>
#include <string>

namespace kpl {

// The scope nibble of a frame's first byte.
enum class EProtocolDataFrameScope : std::uint8_t {
    Read = 0,     // the client asks for a value or a system datum
    Write = 1,    // the client sets a value or sends a command
    Response = 2, // the server answers a request
    Physical = 3, // a write the sender flags as physical
};

std::string ToString(EProtocolDataFrameScope e);

} // namespace kpl
