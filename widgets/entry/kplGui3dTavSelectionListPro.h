#pragma once
// kplGui3dTavSelectionListPro: the engine component of the selection list; it owns the
// list's controller (kplController), builds the list when it is added and ends it when
// it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/entry/kplGui3dTavSelectionListProController.h"

class kplGui3dTavSelectionListPro final
    : public kplGui3dPanelShell<kplGui3dTavSelectionListProController, kplIGui3dTavSelectionListProController> {};
