#pragma once
// kplGui3dPasswordMessageBoxPro: the engine component of the password box (see
// kplGui3dPasswordMessageBoxProController); adding it builds the box on its object.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dPasswordMessageBoxProController.h"

class kplGui3dPasswordMessageBoxPro final
    : public kplGui3dPanelShell<kplGui3dPasswordMessageBoxProController, kplIGui3dPasswordMessageBoxProController> {};
