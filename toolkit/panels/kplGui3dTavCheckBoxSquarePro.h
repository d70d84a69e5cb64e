#pragma once
// kplGui3dTavCheckBoxSquarePro: the engine component of the square check box (see
// kplGui3dTavCheckBoxSquareProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dTavCheckBoxSquareProController.h"

class kplGui3dTavCheckBoxSquarePro final
    : public kplGui3dPanelShell<kplGui3dTavCheckBoxSquareProController, kplIGui3dTavCheckBoxSquareProController> {};
