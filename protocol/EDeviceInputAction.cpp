#include "protocol/EDeviceInputAction.h"

namespace kpl::Ruvo {

std::string ToString(EDeviceInputAction e) {
    switch (e) {
    case EDeviceInputAction::Unknown: return "Unknown";
    case EDeviceInputAction::MouseRightClick: return "MouseRightClick";
    case EDeviceInputAction::MouseLeftDown: return "MouseLeftDown";
    case EDeviceInputAction::MouseLeftUp: return "MouseLeftUp";
    case EDeviceInputAction::MouseLeftClick: return "MouseLeftClick";
    case EDeviceInputAction::MouseLeftDoubleClick: return "MouseLeftDoubleClick";
    case EDeviceInputAction::MouseMove: return "MouseMove";
    case EDeviceInputAction::MouseScroll: return "MouseScroll";
    case EDeviceInputAction::KeyboardString: return "KeyboardString";
    case EDeviceInputAction::KeyboardVirtualKey: return "KeyboardVirtualKey";
    }
    return std::to_string(static_cast<unsigned>(e));
}

} // namespace kpl::Ruvo
