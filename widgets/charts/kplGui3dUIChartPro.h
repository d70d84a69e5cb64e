#pragma once
// kplGui3dUIChartPro: the engine component of the engine-UI chart (kplGui3dUIChartProController);
// adding it builds the widget.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/charts/kplGui3dUIChartProController.h"

class kplGui3dUIChartPro final
    : public kplGui3dPanelShell<kplGui3dUIChartProController, kplIGui3dUIChartProController> {};
