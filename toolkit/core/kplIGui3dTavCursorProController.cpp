/*
 * Gives the caret's blink type as text, falling back to the number.
 */
#include "toolkit/core/kplIGui3dTavCursorProController.h"

std::string ToString(kplGui3dTavCursorProControllerEBlinkType type) {
    using E = kplGui3dTavCursorProControllerEBlinkType;
    // With no default label, compilers can warn when a new enumerator lacks its case.
    switch (type) {
    case E::Normal: return "Normal";
    case E::NormalRapid: return "NormalRapid";
    case E::NormalSlow: return "NormalSlow";
    case E::Fade: return "Fade";
    case E::FadeRapid: return "FadeRapid";
    case E::FadeSlow: return "FadeSlow";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}
