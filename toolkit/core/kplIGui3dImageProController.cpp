/*
 * Turns a letter-box anchor into its enumerator's name, one case per value.
 */
#include "toolkit/core/kplIGui3dImageProController.h"

std::string ToString(EImageLetterBoxAnchor anchor) {
    using E = EImageLetterBoxAnchor;
    switch (anchor) {
    case E::UpperLeft: return "UpperLeft";
    case E::UpperCenter: return "UpperCenter";
    case E::UpperRight: return "UpperRight";
    case E::MiddleLeft: return "MiddleLeft";
    case E::MiddleCenter: return "MiddleCenter";
    case E::MiddleRight: return "MiddleRight";
    case E::LowerLeft: return "LowerLeft";
    case E::LowerCenter: return "LowerCenter";
    case E::LowerRight: return "LowerRight";
    }
    // Reached by a value cast from outside the nine enumerators: 9 gives "9", so the result is
    // never empty.
    return std::to_string(static_cast<int>(anchor));
}
