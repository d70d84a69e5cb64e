#pragma once
// kplGui3dTavSeatPro: the engine component of the seat row. It owns the row's controller
// (kplController), builds the row when it is added and ends it when it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/entry/kplGui3dTavSeatProController.h"

class kplGui3dTavSeatPro final
    : public kplGui3dPanelShell<kplGui3dTavSeatProController, kplIGui3dTavSeatProController> {};
