#include "toolkit/core/kplSelectionManager.h"

std::string ToString(kplSelectionManager::EState state)
{
    using E = kplSelectionManager::EState;
    switch (state) {
    case E::Up: return "Up";
    case E::Down: return "Down";
    case E::Move: return "Move";
    case E::Stationary: return "Stationary";
    case E::LostFocus: return "LostFocus";
    case E::Drag: return "Drag";
    case E::DragIdle: return "DragIdle";
    }
    return std::to_string(static_cast<int>(state));
}
