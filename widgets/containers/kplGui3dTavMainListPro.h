#pragma once
// kplGui3dTavMainListPro: the engine component of the main list
// (kplGui3dTavMainListProController); adding it builds the list.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavMainListProController.h"

class kplGui3dTavMainListPro final
    : public kplGui3dPanelShell<kplGui3dTavMainListProController, kplIGui3dTavMainListProController> {};
