/*
 * Turns a gesture into its enumerator's spelling; a value outside the enum comes back as its
 * decimal number.
 */
#include "widgets/remote/EGesture.h"

std::string ToString(EGesture gesture) {
    switch (gesture) {
    case EGesture::up: return "up";
    case EGesture::down: return "down";
    case EGesture::left: return "left";
    case EGesture::right: return "right";
    case EGesture::unknow: return "unknow";
    }
    return std::to_string(static_cast<int>(gesture));
}
