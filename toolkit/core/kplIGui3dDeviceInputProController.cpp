/*
 * Turns a pad mode into its enumerator name; a value outside the enum yields its number, so 5
 * gives "5".
 */
#include "toolkit/core/kplIGui3dDeviceInputProController.h"

#include <cstdint>

std::string ToString(kplGui3dDeviceInputProControllerEMode mode) {
    using E = kplGui3dDeviceInputProControllerEMode;
    switch (mode) {
    case E::Standard: return "Standard";
    case E::TrackPad: return "TrackPad";
    }
    return std::to_string(static_cast<std::int32_t>(mode));
}
