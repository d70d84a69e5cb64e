#pragma once
// kplGui3dTavListViewPro: the engine component of the list view
// (kplGui3dTavListViewProController); adding it builds the list view.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavListViewProController.h"

class kplGui3dTavListViewPro final
    : public kplGui3dPanelShell<kplGui3dTavListViewProController, kplIGui3dTavListViewProController> {};
