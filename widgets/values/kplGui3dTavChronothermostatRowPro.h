#pragma once
// kplGui3dTavChronothermostatRowPro: the engine component of the chronothermostat row.
// Its constructor makes the row's controller, so the controller exists (with its own
// defaults) before the engine builds the row; adding the component runs the controller's
// onAwake with the component, destroying it runs the controller's onDestroy once.
// kplController gives the controller as the row's interface. No per-frame step: the
// controller lays the row out when asked.
//
// The controller and its interface are parameters, so the component stands on its own;
// the chronothermostat row is kplGui3dTavChronothermostatRowPro<> with its controller
// kplGui3dTavRowChronothermostatProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/values/kplGui3dTavRowChronothermostatProController.h"

template <class Controller = kplGui3dTavRowChronothermostatProController,
          class Interface = kplIGui3dTavRowChronothermostatProController>
class kplGui3dTavChronothermostatRowPro final : public kplGui3dPanelShell<Controller, Interface> {};
