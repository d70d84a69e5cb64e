#pragma once
// kplGui3dTavLoginRowPro: the engine component of a saved-connection row; it owns the
// row's controller.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/login/kplGui3dTavLoginRowProController.h"

class kplGui3dTavLoginRowPro final
    : public kplGui3dPanelShell<kplGui3dTavLoginRowProController, kplIGui3dTavLoginRowProController> {};
