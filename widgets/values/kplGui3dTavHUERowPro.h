#pragma once
// kplGui3dTavHUERowPro: the engine component of the HUE light row. It owns the row's
// controller (kplController), builds the row when it is added and ends it when it is
// destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/values/kplGui3dTavRowHUEProController.h"

class kplGui3dTavHUERowPro final
    : public kplGui3dPanelShell<kplGui3dTavRowHUEProController, kplIGui3dTavRowHUEProController> {};
