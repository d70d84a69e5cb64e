#pragma once
// EKeyPadType: the two key pads of the remote-control panel: the device's own key pad
// (left) and a second key pad given as the device's "more" part (right).
#include <cstdint>
#include <string>

enum class EKeyPadType : std::int32_t {
    KeyPadLeft = 0,
    KeyPadRight = 1,
};
std::string ToString(EKeyPadType keyPad);
