#pragma once
// ENavigatorCommand: a command of the remote-control navigator: the four joystick
// directions, the four function and six preset buttons (button i is command 4 + i), the
// knob's click, and none.
#include <cstdint>
#include <string>

enum class ENavigatorCommand : std::int32_t {
    up = 0,
    down = 1,
    left = 2,
    rigth = 3,
    function0 = 4,
    function1 = 5,
    function2 = 6,
    function3 = 7,
    preset0 = 8,
    preset1 = 9,
    preset2 = 10,
    preset3 = 11,
    preset4 = 12,
    preset5 = 13,
    click = 14,
    unknow = 15,
};
std::string ToString(ENavigatorCommand command);
