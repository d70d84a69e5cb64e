#pragma once
// kplGui3dTavButtonMatrixPro: the engine component of the preset button matrix (see
// kplGui3dTavButtonMatrixProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dTavButtonMatrixProController.h"

class kplGui3dTavButtonMatrixPro final
    : public kplGui3dPanelShell<kplGui3dTavButtonMatrixProController, kplIGui3dTavButtonMatrixProController> {};
