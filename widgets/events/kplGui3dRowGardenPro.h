#pragma once
// kplGui3dRowGardenPro: the engine component of the irrigation zone row. It owns the
// row's controller (kplController), builds the row when it is added and ends it (and an
// open picker) when it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/events/kplGui3dRowGardenProController.h"

class kplGui3dRowGardenPro final
    : public kplGui3dPanelShell<kplGui3dRowGardenProController, kplIGui3dRowGardenProController> {};
