#pragma once
// The chronothermostat row's event: raised with the row when the user switched its value
// (read back with GetValue) or asked for its week pop-up; never in timer mode.
#include "platform/Delegate.h"

class kplIGui3dTavRowChronothermostatProController;

using kplGui3dTavChronothermostatRowProEvent =
    kpl::Delegate<void(kplIGui3dTavRowChronothermostatProController* sender)>;
