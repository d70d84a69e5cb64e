#pragma once
// kplGui3dButtonMatrixPro: the engine component of the button matrix (see
// kplGui3dButtonMatrixProController).
#include "toolkit/panels/kplGui3dButtonMatrixProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dButtonMatrixPro final
    : public kplGui3dPanelShell<kplGui3dButtonMatrixProController, kplIGui3dButtonMatrixProController> {};
