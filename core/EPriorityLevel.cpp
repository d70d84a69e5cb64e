#include "core/EPriorityLevel.h"

namespace kpl {

std::string ToString(EPriorityLevel e) {
    switch (e) {
    case EPriorityLevel::Level_Alert: return "Level_Alert";
    case EPriorityLevel::Level_Warning: return "Level_Warning";
    case EPriorityLevel::Level_Info: return "Level_Info";
    case EPriorityLevel::Level_UnKnown: return "Level_UnKnown";
    case EPriorityLevel::Level_1: return "Level_1";
    case EPriorityLevel::Level_2: return "Level_2";
    case EPriorityLevel::Level_3: return "Level_3";
    case EPriorityLevel::Level_4: return "Level_4";
    case EPriorityLevel::Level_5: return "Level_5";
    case EPriorityLevel::Level_6: return "Level_6";
    case EPriorityLevel::Level_7: return "Level_7";
    case EPriorityLevel::Level_8: return "Level_8";
    case EPriorityLevel::Level_9: return "Level_9";
    }
    return std::to_string(static_cast<std::int32_t>(e));
}

} // namespace kpl
