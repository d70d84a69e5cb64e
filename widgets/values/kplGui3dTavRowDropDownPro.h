#pragma once
// kplGui3dTavRowDropDownPro: the engine component of the drop-down row. It owns the row's
// controller (kplController), builds the row when it is added and ends it when it is
// destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/values/kplGui3dTavRowDropDownProController.h"

class kplGui3dTavRowDropDownPro final
    : public kplGui3dPanelShell<kplGui3dTavRowDropDownProController, kplIGui3dTavRowDropDownProController> {};
