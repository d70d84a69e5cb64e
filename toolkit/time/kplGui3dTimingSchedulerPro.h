#pragma once
// kplGui3dTimingSchedulerPro: the engine component of the timing scheduler (see
// kplGui3dTimingSchedulerProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/time/kplGui3dTimingSchedulerProController.h"

class kplGui3dTimingSchedulerPro final
    : public kplGui3dPanelShell<kplGui3dTimingSchedulerProController, kplIGui3dTimingSchedulerProController> {};
