#pragma once
// kplGui3dDaysPro: the engine component of the days selector (see kplGui3dDaysProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/time/kplGui3dDaysProController.h"

class kplGui3dDaysPro final : public kplGui3dPanelShell<kplGui3dDaysProController, kplIGui3dDaysProController> {};
