#pragma once
// kplGui3dYearTimerCalendarPro: the engine component of the year timer calendar (see
// kplGui3dYearTimerCalendarProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/time/kplGui3dYearTimerCalendarProController.h"

class kplGui3dYearTimerCalendarPro final
    : public kplGui3dPanelShell<kplGui3dYearTimerCalendarProController, kplIGui3dYearTimerCalendarProController> {};
