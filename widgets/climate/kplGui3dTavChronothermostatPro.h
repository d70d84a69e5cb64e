#pragma once
// kplGui3dTavChronothermostatPro: the engine component of the week chronothermostat
// panel; it owns the panel's controller (kplController), builds the panel when it is
// added and ends it when it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/climate/kplGui3dTavChronothermostatProController.h"

class kplGui3dTavChronothermostatPro final
    : public kplGui3dPanelShell<kplGui3dTavChronothermostatProController, kplIGui3dTavChronothermostatProController> {};
