/*
 * Gives the state's name as text; a number outside the four, such as 0, yields "0".
 */
#include "widgets/values/EShutterState.h"

std::string ToString(EShutterState state) {
    switch (state) {
    case EShutterState::left: return "left";
    case EShutterState::center: return "center";
    case EShutterState::right: return "right";
    case EShutterState::unknown: return "unknown";
    }
    return std::to_string(static_cast<int>(state));
}
