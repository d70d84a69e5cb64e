#pragma once
// kplGui3dTavYearTimerCalendarPro: the engine component of the app's year timer calendar
// (see kplGui3dTavYearTimerCalendarProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/timers/kplGui3dTavYearTimerCalendarProController.h"

class kplGui3dTavYearTimerCalendarPro final
    : public kplGui3dPanelShell<kplGui3dTavYearTimerCalendarProController, kplIGui3dTavYearTimerCalendarProController> {
};
