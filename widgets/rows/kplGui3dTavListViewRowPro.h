#pragma once
// kplGui3dTavListViewRowPro: the engine component of the list view launcher row; it owns its controller and
// gives it out as kplIGui3dTavRowListViewProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowListViewProController.h"

class kplGui3dTavListViewRowPro final
    : public kplGui3dPanelShell<kplGui3dTavRowListViewProController, kplIGui3dTavRowListViewProController> {};
