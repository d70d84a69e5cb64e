#pragma once
// kplGui3dMessageBoxPro: the engine component of the message box (see
// kplGui3dMessageBoxProController); adding it builds the box on its object.
#include "toolkit/panels/kplGui3dMessageBoxProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dMessageBoxPro final
    : public kplGui3dPanelShell<kplGui3dMessageBoxProController, kplIGui3dMessageBoxProController> {};
