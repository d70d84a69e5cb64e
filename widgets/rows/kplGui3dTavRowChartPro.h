#pragma once
// kplGui3dTavRowChartPro: the engine component of the chart launcher row; it owns its controller and
// gives it out as kplIGui3dTavRowChartProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowChartProController.h"

class kplGui3dTavRowChartPro final
    : public kplGui3dPanelShell<kplGui3dTavRowChartProController, kplIGui3dTavRowChartProController> {};
