#pragma once
// kplGui3dTavRowPinPadPro: the engine component of the PIN-pad launcher row; it owns its controller and gives it
// out as kplIGui3dTavRowPinPadProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowPinPadProController.h"

class kplGui3dTavRowPinPadPro final
    : public kplGui3dPanelShell<kplGui3dTavRowPinPadProController, kplIGui3dTavRowPinPadProController> {};
