#pragma once
// kplGui3dMenuPro: the engine component of the menu (see kplGui3dMenuProController).
#include "toolkit/panels/kplGui3dMenuProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dMenuPro final : public kplGui3dPanelShell<kplGui3dMenuProController, kplIGui3dMenuProController> {};
