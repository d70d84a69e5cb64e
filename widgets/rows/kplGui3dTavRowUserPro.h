#pragma once
// kplGui3dTavRowUserPro: the engine component of the user row (see
// kplGui3dTavRowUserProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowUserProController.h"

class kplGui3dTavRowUserPro final
    : public kplGui3dPanelShell<kplGui3dTavRowUserProController, kplIGui3dTavRowUserProController> {};
