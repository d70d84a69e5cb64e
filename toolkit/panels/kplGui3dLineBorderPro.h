#pragma once
// kplGui3dLineBorderPro: the engine component of the line border (see
// kplGui3dLineBorderProController).
#include "toolkit/panels/kplGui3dLineBorderProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dLineBorderPro final
    : public kplGui3dPanelShell<kplGui3dLineBorderProController, kplIGui3dLineBorderProController> {};
