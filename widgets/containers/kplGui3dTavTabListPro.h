#pragma once
// kplGui3dTavTabListPro: the engine component of the tab list
// (kplGui3dTavTabListProController); adding it builds the list.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavTabListProController.h"

class kplGui3dTavTabListPro final
    : public kplGui3dPanelShell<kplGui3dTavTabListProController, kplIGui3dTavTabListProController> {};
