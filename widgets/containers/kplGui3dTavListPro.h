#pragma once
// kplGui3dTavListPro: the engine component of the titled list panel
// (kplGui3dTavListProController); adding it builds the panel.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavListProController.h"

class kplGui3dTavListPro final
    : public kplGui3dPanelShell<kplGui3dTavListProController, kplIGui3dTavListProController> {};
