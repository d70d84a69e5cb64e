#pragma once
// The week chronothermostat panel's three events, raised with the panel; the panel's
// interface is declared with the panel.
//   kplGui3dTavChronothermostatTemperaturesChangeProEvent: the whole week was replaced.
//   kplGui3dTavChronothermostatTemperatureChangeProEvent: one hour's set-point of a day
//     was changed on its slider (day 0 Monday ... 6 Sunday, hour 0 to 23).
//   kplGui3dTavChronothermostatStateChangeProEvent: the on/off switch was tapped.
#include "platform/Delegate.h"

class kplIGui3dTavChronothermostatProController;

using kplGui3dTavChronothermostatTemperaturesChangeProEvent =
    kpl::Delegate<void(kplIGui3dTavChronothermostatProController* sender)>;
using kplGui3dTavChronothermostatTemperatureChangeProEvent =
    kpl::Delegate<void(kplIGui3dTavChronothermostatProController* sender, int day, int hour, float value)>;
using kplGui3dTavChronothermostatStateChangeProEvent =
    kpl::Delegate<void(kplIGui3dTavChronothermostatProController* sender)>;
