#pragma once
// kplGui3dBarGraphPro: the engine component of the bar graph (see
// kplGui3dBarGraphProController).
#include "toolkit/panels/kplGui3dBarGraphProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dBarGraphPro final
    : public kplGui3dPanelShell<kplGui3dBarGraphProController, kplIGui3dBarGraphProController> {};
