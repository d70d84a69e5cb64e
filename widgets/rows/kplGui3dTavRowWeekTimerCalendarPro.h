#pragma once
// kplGui3dTavRowWeekTimerCalendarPro: the engine component of the week-timer calendar launcher row; it owns its
// controller and gives it out as kplIGui3dTavRowWeekTimerCalendarProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowWeekTimerCalendarProController.h"

class kplGui3dTavRowWeekTimerCalendarPro final
    : public kplGui3dPanelShell<kplGui3dTavRowWeekTimerCalendarProController,
                                kplIGui3dTavRowWeekTimerCalendarProController> {};
