#pragma once
// The app's year timer calendar: which of a device's named week timers runs on which day.
// Its members are those of the toolkit's year timer calendar
// (toolkit/core/kplIGui3dYearTimerCalendarProController.h); its events name it as their
// sender.
#include "toolkit/core/kplIGui3dYearTimerCalendarProController.h"

class kplIGui3dTavYearTimerCalendarProController
    : public kplIGui3dYearTimerCalendarProControllerOf<kplIGui3dTavYearTimerCalendarProController> {};

using kplGui3dTavYearTimerCalendarProControllerEvent = kplIGui3dTavYearTimerCalendarProController::Event;
