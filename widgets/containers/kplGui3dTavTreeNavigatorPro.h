#pragma once
// kplGui3dTavTreeNavigatorPro: the engine component of the tree navigator
// (kplGui3dTavTreeNavigatorProController); adding it builds the navigator.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavTreeNavigatorProController.h"

class kplGui3dTavTreeNavigatorPro final
    : public kplGui3dPanelShell<kplGui3dTavTreeNavigatorProController, kplIGui3dTavTreeNavigatorProController> {};
