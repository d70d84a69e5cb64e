#pragma once
// kplGui3dTavChronothermostatSliderPro: the engine component of the chronothermostat hour
// slider; it owns the row's controller (kplController), builds the row when it is added
// and ends it when it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/climate/kplGui3dTavChronothermostatSliderProController.h"

class kplGui3dTavChronothermostatSliderPro final
    : public kplGui3dPanelShell<kplGui3dTavChronothermostatSliderProController,
                                kplIGui3dTavChronothermostatSliderProController> {};
