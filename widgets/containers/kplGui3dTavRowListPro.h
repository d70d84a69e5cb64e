#pragma once
// kplGui3dTavRowListPro: the engine component of the row list
// (kplGui3dTavRowListProController); adding it builds the list.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavRowListProController.h"

class kplGui3dTavRowListPro final
    : public kplGui3dPanelShell<kplGui3dTavRowListProController, kplIGui3dTavRowListProController> {};
