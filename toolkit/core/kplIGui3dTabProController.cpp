/*
 * Gives the carousel's mode as its enumerator's name; an unlisted value such as 5 gives "5".
 */
#include "toolkit/core/kplIGui3dTabProController.h"

std::string ToString(kplGui3dTabProControllerEMode mode) {
    switch (mode) {
    case kplGui3dTabProControllerEMode::Translate: return "Translate";
    case kplGui3dTabProControllerEMode::Rotate: return "Rotate";
    }
    return std::to_string(static_cast<int>(mode));
}
