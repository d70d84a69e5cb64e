#pragma once
// EGesture: a direction of the remote-control navigator's joystick.
#include <cstdint>
#include <string>

enum class EGesture : std::int32_t {
    up = 0,
    down = 1,
    left = 2,
    right = 3,
    unknow = 4,
};
std::string ToString(EGesture gesture);
