#pragma once
// kplGui3dTavLoginLoaderPro: the engine component of the login progress overlay; it owns
// the overlay's controller.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/login/kplGui3dTavLoginLoaderProController.h"

class kplGui3dTavLoginLoaderPro final
    : public kplGui3dPanelShell<kplGui3dTavLoginLoaderProController, kplIGui3dTavLoginLoaderProController> {};
