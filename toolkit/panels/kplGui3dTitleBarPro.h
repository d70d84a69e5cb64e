#pragma once
// kplGui3dTitleBarPro: the engine component of the title bar (see kplGui3dTitleBarProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dTitleBarProController.h"

class kplGui3dTitleBarPro final
    : public kplGui3dPanelShell<kplGui3dTitleBarProController, kplIGui3dTitleBarProController> {};
