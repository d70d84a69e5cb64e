#pragma once
// kplGui3dTavCustomButtonPro: the engine component of the custom button (see
// kplGui3dTavCustomButtonProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dTavCustomButtonProController.h"

class kplGui3dTavCustomButtonPro final
    : public kplGui3dPanelShell<kplGui3dTavCustomButtonProController, kplIGui3dTavCustomButtonProController> {};
