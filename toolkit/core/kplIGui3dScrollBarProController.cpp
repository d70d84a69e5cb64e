/*
 * Gives a scroll bar orientation as its enumerator's name, without the type name.
 */
#include "toolkit/core/kplIGui3dScrollBarProController.h"

std::string ToString(EScrollBarOrientation orientation) {
    switch (orientation) {
    case EScrollBarOrientation::RightVertical: return "RightVertical";
    case EScrollBarOrientation::LeftVertical: return "LeftVertical";
    case EScrollBarOrientation::BottomHorizontal: return "BottomHorizontal";
    case EScrollBarOrientation::TopHorizontal: return "TopHorizontal";
    }
    // Reached only by a value cast from outside 0..3; 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(orientation));
}
