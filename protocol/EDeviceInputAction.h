#pragma once
#include <cstdint>
#include <string>

namespace kpl::Ruvo {

// The action byte of a remote track-pad frame.
enum class EDeviceInputAction : std::uint8_t {
    Unknown = 0,
    MouseRightClick = 1,
    MouseLeftDown = 2,
    MouseLeftUp = 3,
    MouseLeftClick = 4,
    MouseLeftDoubleClick = 5,
    MouseMove = 6,
    MouseScroll = 7,
    KeyboardString = 8,
    KeyboardVirtualKey = 9,
};

std::string ToString(EDeviceInputAction e);

} // namespace kpl::Ruvo
