#pragma once
// kplGui3dTavButtonPresetPro: the engine component of the preset button (see
// kplGui3dTavButtonPresetProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dTavButtonPresetProController.h"

class kplGui3dTavButtonPresetPro final
    : public kplGui3dPanelShell<kplGui3dTavButtonPresetProController, kplIGui3dTavButtonPresetProController> {};
