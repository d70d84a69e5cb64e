#pragma once
#include <cstdint>
#include <string>

namespace kpl::Ruvo {

// The special keys the remote track-pad sends, by their virtual-key codes.
enum class EVirtualKey : std::uint32_t {
    Back = 8,
    Return = 13,
    Escape = 27,
    Delete = 46,
};

std::string ToString(EVirtualKey e);

} // namespace kpl::Ruvo
