#pragma once
// kplGui3dNumericPadPro: the engine component of the numeric pad (see
// kplGui3dNumericPadProController).
#include "toolkit/panels/kplGui3dNumericPadProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dNumericPadPro final
    : public kplGui3dPanelShell<kplGui3dNumericPadProController, kplIGui3dNumericPadProController> {};
