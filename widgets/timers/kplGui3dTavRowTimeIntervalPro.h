#pragma once
// kplGui3dTavRowTimeIntervalPro: the engine component of the time-interval row (see
// kplGui3dTavRowTimeIntervalProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/timers/kplGui3dTavRowTimeIntervalProController.h"

class kplGui3dTavRowTimeIntervalPro final
    : public kplGui3dPanelShell<kplGui3dTavRowTimeIntervalProController, kplIGui3dTavRowTimeIntervalProController> {};
