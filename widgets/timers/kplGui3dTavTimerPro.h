#pragma once
// kplGui3dTavTimerPro: the engine component of the week-timer panel (see
// kplGui3dTavTimerProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/timers/kplGui3dTavTimerProController.h"

class kplGui3dTavTimerPro final
    : public kplGui3dPanelShell<kplGui3dTavTimerProController, kplIGui3dTavTimerProController> {};
