#pragma once
// kplGui3dTavForceTimerPro: the engine component of the forced-timer panel (see
// kplGui3dTavForceTimerProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/events/kplGui3dTavForceTimerProController.h"

class kplGui3dTavForceTimerPro final
    : public kplGui3dPanelShell<kplGui3dTavForceTimerProController, kplIGui3dTavForceTimerProController> {};
