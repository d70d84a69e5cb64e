#pragma once
// kplGui3dTavRGBRowPro: the engine component of the RGB colour-light row. It owns the
// row's controller (kplController), builds the row when it is added and ends it when it
// is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/values/kplGui3dTavRowRGBProController.h"

class kplGui3dTavRGBRowPro final
    : public kplGui3dPanelShell<kplGui3dTavRowRGBProController, kplIGui3dTavRowRGBProController> {};
