#pragma once
// kplGui3dTavRowForceTimerPro: the engine component of the forced-timer row (see
// kplGui3dTavRowForceTimerProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/timers/kplGui3dTavRowForceTimerProController.h"

class kplGui3dTavRowForceTimerPro final
    : public kplGui3dPanelShell<kplGui3dTavRowForceTimerProController, kplIGui3dTavRowForceTimerProController> {};
