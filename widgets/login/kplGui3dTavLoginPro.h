#pragma once
// kplGui3dTavLoginPro: the engine component of the login screen; it owns the screen's
// controller.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/login/kplGui3dTavLoginProController.h"

class kplGui3dTavLoginPro final
    : public kplGui3dPanelShell<kplGui3dTavLoginProController, kplIGui3dTavLoginProController> {};
