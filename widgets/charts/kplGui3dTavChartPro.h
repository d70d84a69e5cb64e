#pragma once
// kplGui3dTavChartPro: the engine component of the chart panel (kplGui3dTavChartProController);
// adding it builds the panel.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/charts/kplGui3dTavChartProController.h"

class kplGui3dTavChartPro final
    : public kplGui3dPanelShell<kplGui3dTavChartProController, kplIGui3dTavChartProController> {};
