#pragma once
// kplSelectionManager: the pointer hit test of one camera that delivers selection
// records to the objects the pointer presses. Here: the record and its state flags,
// which every selectable and callback set reads; the per-frame hit test builds on it.
#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {
class Camera;
class SceneObject;
} // namespace engine

class kplSelectionManager : public engine::Component {
public:
    // Bit flags of a delivery (delivered: Down, Drag, DragIdle, Up, LostFocus).
    enum class EState { Up = 4, Down = 8, Move = 32, Stationary = 64, LostFocus = 128, Drag = 40, DragIdle = 72 };

    // One delivery, shared by every receiver (which may keep it).
    struct SelectionData {
        kplSelectionManager* selectionManager = nullptr;
        engine::Camera* camera = nullptr;
        EState eState = EState::Up;
        engine::SceneObject* objectOver = nullptr;
    };
    using SelectionDataPtr = std::shared_ptr<const SelectionData>;
};

std::string ToString(kplSelectionManager::EState state);
inline bool HasFlag(kplSelectionManager::EState value, kplSelectionManager::EState flag)
{
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}
