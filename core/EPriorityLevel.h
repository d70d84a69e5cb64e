#pragma once
// kpl::EPriorityLevel: a client's priority level and the level of a broadcast message
// (the server link's messages and the GUI system's message box share it).
#include <cstdint>
#include <string>

namespace kpl {

enum class EPriorityLevel : std::int32_t {
    Level_Alert = -3,
    Level_Warning = -2,
    Level_Info = -1,
    Level_UnKnown = 0,
    Level_1 = 1,
    Level_2 = 2,
    Level_3 = 3,
    Level_4 = 4,
    Level_5 = 5,
    Level_6 = 6,
    Level_7 = 7,
    Level_8 = 8,
    Level_9 = 9,
};

std::string ToString(EPriorityLevel e);

} // namespace kpl
