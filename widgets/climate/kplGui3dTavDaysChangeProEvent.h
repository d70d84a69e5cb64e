#pragma once
// kplGui3dTavDaysChangeProEvent: the week-day selector's day events, raised with the
// selector; handlers read selectedDay and GetSelectedDayList from it. The selector's
// interface is declared with the selector.
#include "platform/Delegate.h"

class kplIGui3dTavDaysProController;

using kplGui3dTavDaysChangeProEvent = kpl::Delegate<void(kplIGui3dTavDaysProController* sender)>;
