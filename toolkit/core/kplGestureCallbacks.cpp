#include "toolkit/core/kplGestureCallbacks.h"

std::string ToString(kplGestureCallbacks::EGesture gesture)
{
    using E = kplGestureCallbacks::EGesture;
    switch (gesture) {
    case E::Unknown: return "Unknown";
    case E::Up: return "Up";
    case E::Down: return "Down";
    case E::Right: return "Right";
    case E::Left: return "Left";
    }
    return std::to_string(static_cast<int>(gesture));
}
