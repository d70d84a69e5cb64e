#pragma once
// kplGui3dTavFormPro: the engine component of the form panel
// (kplGui3dTavFormProController); adding it builds the panel.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/page/kplGui3dTavFormProController.h"

class kplGui3dTavFormPro final
    : public kplGui3dPanelShell<kplGui3dTavFormProController, kplIGui3dTavFormProController> {};
