#pragma once
// kplGui3dTavDynamicPro: the engine component of the dynamic list row. It owns the row's
// controller (kplController), builds the row when it is added and ends it when it is
// destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/page/kplGui3dTavDynamicProController.h"

class kplGui3dTavDynamicPro final
    : public kplGui3dPanelShell<kplGui3dTavDynamicProController, kplIGui3dTavDynamicProController> {};
