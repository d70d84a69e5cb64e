#pragma once
// kplGui3dFloatMenuPro: the engine component of the floating menu (see kplGui3dFloatMenuProController).
#include "toolkit/panels/kplGui3dFloatMenuProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dFloatMenuPro final
    : public kplGui3dPanelShell<kplGui3dFloatMenuProController, kplIGui3dFloatMenuProController> {};
