#pragma once
// kplGui3dYearCalendarPro: the engine component of the year calendar (see kplGui3dYearCalendarProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/time/kplGui3dYearCalendarProController.h"

class kplGui3dYearCalendarPro final
    : public kplGui3dPanelShell<kplGui3dYearCalendarProController, kplIGui3dYearCalendarProController> {};
