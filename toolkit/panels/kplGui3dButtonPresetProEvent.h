#pragma once
// The events of the preset button: kplGui3dButtonPresetProEvent (the sender) for its
// down, long down, clicked, lost click, up, select and disable events, and
// kplGui3dButtonPresetProGfxEvent (the sender and the look it is to show) for its
// graphic-state handler. The preset button implements kplIGui3dTavButtonPresetProController.
#include "platform/Delegate.h"

#include <cstdint>
#include <string>

class kplIGui3dTavButtonPresetProController;

// kplGui3dTavButtonPresetProController::EGfxState: the look a preset button shows.
enum class kplGui3dTavButtonPresetProControllerEGfxState : std::int32_t {
    Selected = 0,
    NotSelected = 1,
    LongDown = 2,
    Disable = 3,
};
std::string ToString(kplGui3dTavButtonPresetProControllerEGfxState state);

using kplGui3dButtonPresetProEvent = kpl::Delegate<void(kplIGui3dTavButtonPresetProController* sender)>;
using kplGui3dButtonPresetProGfxEvent = kpl::Delegate<void(kplIGui3dTavButtonPresetProController* sender,
                                                           kplGui3dTavButtonPresetProControllerEGfxState eState)>;
