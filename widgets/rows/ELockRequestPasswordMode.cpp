/*
 * Names a password mode by its enumerator, Unknown (3) included; a value without one becomes its
 * decimal number, 4 giving "4".
 */
#include "widgets/rows/ELockRequestPasswordMode.h"

std::string ToString(ELockRequestPasswordMode mode) {
    switch (mode) {
    case ELockRequestPasswordMode::Always: return "Always";
    case ELockRequestPasswordMode::Activation: return "Activation";
    case ELockRequestPasswordMode::Deactivation: return "Deactivation";
    case ELockRequestPasswordMode::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(mode));
}
