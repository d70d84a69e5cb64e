/*
 * Names a switch mode by its enumerator; a value outside 0 to 2 becomes digits, 3 giving "3".
 */
#include "widgets/rows/EGfxSwitchMode.h"

std::string ToString(EGfxSwitchMode mode) {
    switch (mode) {
    case EGfxSwitchMode::Normal: return "Normal";
    case EGfxSwitchMode::SendOnlyOn: return "SendOnlyOn";
    case EGfxSwitchMode::SendOnlyOff: return "SendOnlyOff";
    }
    return std::to_string(static_cast<int>(mode));
}
