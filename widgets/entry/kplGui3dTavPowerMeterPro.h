#pragma once
// kplGui3dTavPowerMeterPro: the engine component of the power-meter row. It owns the
// row's controller (kplController), builds the row when it is added and ends it when it
// is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/entry/kplGui3dTavPowerMeterProController.h"

class kplGui3dTavPowerMeterPro final
    : public kplGui3dPanelShell<kplGui3dTavPowerMeterProController, kplIGui3dTavPowerMeterProController> {};
