#pragma once
// kplGui3dTavWebPagePro: the engine component of the web-page frame
// (kplGui3dTavWebPageProController); adding it builds the frame.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavWebPageProController.h"

class kplGui3dTavWebPagePro final
    : public kplGui3dPanelShell<kplGui3dTavWebPageProController, kplIGui3dTavWebPageProController> {};
