#pragma once
// kplGui3dTavPopUpPro: the engine component of the pop-up panel (see
// kplGui3dPopUpProController); adding it builds the panel on its object.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dPopUpProController.h"

class kplGui3dTavPopUpPro final
    : public kplGui3dPanelShell<kplGui3dPopUpProController, kplIGui3dTavPopUpProController> {};
