#pragma once
// kplGui3dTavEventListViewPro: the engine component of the event-list view row; it owns its
// controller and gives it out as kplIGui3dTavEventListViewProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/page/kplGui3dTavEventListViewProController.h"

class kplGui3dTavEventListViewPro final
    : public kplGui3dPanelShell<kplGui3dTavEventListViewProController, kplIGui3dTavEventListViewProController> {};
