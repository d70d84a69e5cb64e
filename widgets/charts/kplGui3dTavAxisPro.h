#pragma once
// kplGui3dTavAxisPro: the engine component of the chart axes (kplGui3dTavAxisProController); adding it
// builds the widget.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/charts/kplGui3dTavAxisProController.h"

class kplGui3dTavAxisPro final
    : public kplGui3dPanelShell<kplGui3dTavAxisProController, kplIGui3dTavAxisProController> {};
