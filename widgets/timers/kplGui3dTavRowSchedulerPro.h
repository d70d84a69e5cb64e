#pragma once
// kplGui3dTavRowSchedulerPro: the engine component of the schedule row (see
// kplGui3dTavRowSchedulerProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/timers/kplGui3dTavRowSchedulerProController.h"

class kplGui3dTavRowSchedulerPro final
    : public kplGui3dPanelShell<kplGui3dTavRowSchedulerProController, kplIGui3dTavRowSchedulerProController> {};
