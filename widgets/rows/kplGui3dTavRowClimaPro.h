#pragma once
// kplGui3dTavRowClimaPro: the engine component of the climate launcher row; it owns its controller and
// gives it out as kplIGui3dTavRowClimaProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowClimaProController.h"

class kplGui3dTavRowClimaPro final
    : public kplGui3dPanelShell<kplGui3dTavRowClimaProController, kplIGui3dTavRowClimaProController> {};
