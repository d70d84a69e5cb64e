/*
 * Turns a preset button's look into its enumerator name; a value outside the enum comes out as its
 * number, so 7 gives "7".
 */
#include "toolkit/panels/kplGui3dButtonPresetProEvent.h"

std::string ToString(kplGui3dTavButtonPresetProControllerEGfxState state) {
    using E = kplGui3dTavButtonPresetProControllerEGfxState;
    switch (state) {
    case E::Selected: return "Selected";
    case E::NotSelected: return "NotSelected";
    case E::LongDown: return "LongDown";
    case E::Disable: return "Disable";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}
