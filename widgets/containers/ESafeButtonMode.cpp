/*
 * Names a button mode by a switch; an unlisted value yields its number.
 */
#include "widgets/containers/ESafeButtonMode.h"

std::string ToString(ESafeButtonMode mode) {
    switch (mode) {
    case ESafeButtonMode::Reload: return "Reload";
    case ESafeButtonMode::Normal: return "Normal";
    }
    return std::to_string(static_cast<int>(mode));
}
