#pragma once
// kplGui3dTavRowBrowserPro: the engine component of the browser launcher row; it owns its controller and
// gives it out as kplIGui3dTavRowBrowserProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowBrowserProController.h"

class kplGui3dTavRowBrowserPro final
    : public kplGui3dPanelShell<kplGui3dTavRowBrowserProController, kplIGui3dTavRowBrowserProController> {};
