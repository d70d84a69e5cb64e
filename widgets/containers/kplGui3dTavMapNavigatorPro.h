#pragma once
// kplGui3dTavMapNavigatorPro: the engine component of the map navigator
// (kplGui3dTavMapNavigatorProController); adding it builds the navigator.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavMapNavigatorProController.h"

class kplGui3dTavMapNavigatorPro final
    : public kplGui3dPanelShell<kplGui3dTavMapNavigatorProController, kplIGui3dTavMapNavigatorProController> {};
