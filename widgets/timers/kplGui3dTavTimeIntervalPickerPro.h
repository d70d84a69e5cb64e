#pragma once
// kplGui3dTavTimeIntervalPickerPro: the engine component of the time-interval picker (see
// kplGui3dTavTimeIntervalPickerProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/timers/kplGui3dTavTimeIntervalPickerProController.h"

class kplGui3dTavTimeIntervalPickerPro final : public kplGui3dPanelShell<kplGui3dTavTimeIntervalPickerProController,
                                                                         kplIGui3dTavTimeIntervalPickerProController> {
};
