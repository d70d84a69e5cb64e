#pragma once
// kplGui3dTavChartInfoPro: the engine component of the chart legend box
// (kplGui3dTavChartInfoProController); adding it builds the box.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/charts/kplGui3dTavChartInfoProController.h"

class kplGui3dTavChartInfoPro final
    : public kplGui3dPanelShell<kplGui3dTavChartInfoProController, kplIGui3dTavChartInfoProController> {};
