#pragma once
// kplGui3dTavCustomRowPro: the engine component of the generic form row (see
// kplGui3dTavCustomRowProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavCustomRowProController.h"

class kplGui3dTavCustomRowPro final
    : public kplGui3dPanelShell<kplGui3dTavCustomRowProController, kplIGui3dTavCustomRowProController> {};
