#pragma once
// kplGui3dTavDaysPro: the engine component of the week-day selector; it owns the
// selector's controller (kplController), builds it when it is added and ends it when it
// is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/climate/kplGui3dTavDaysProController.h"

class kplGui3dTavDaysPro final
    : public kplGui3dPanelShell<kplGui3dTavDaysProController, kplIGui3dTavDaysProController> {};
