#pragma once
// kplGui3dTavTimeLinePro: the engine component of the time line (see
// kplGui3dTavTimeLineProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/timers/kplGui3dTavTimeLineProController.h"

class kplGui3dTavTimeLinePro final
    : public kplGui3dPanelShell<kplGui3dTavTimeLineProController, kplIGui3dTavTimeLineProController> {};
