#pragma once
// kplGui3dTavIrrigationRowPro: the engine component of the irrigation row; it owns its
// controller and gives it out as kplIGui3dTavIrrigationRowProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/page/kplGui3dTavIrrigationRowProController.h"

class kplGui3dTavIrrigationRowPro final
    : public kplGui3dPanelShell<kplGui3dTavIrrigationRowProController, kplIGui3dTavIrrigationRowProController> {};
