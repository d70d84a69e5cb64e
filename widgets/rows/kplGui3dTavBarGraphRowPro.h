#pragma once
// kplGui3dTavBarGraphRowPro: the engine component of the bar-graph row (see
// kplGui3dTavRowBarGraphProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowBarGraphProController.h"

class kplGui3dTavBarGraphRowPro final
    : public kplGui3dPanelShell<kplGui3dTavRowBarGraphProController, kplIGui3dTavRowBarGraphProController> {};
