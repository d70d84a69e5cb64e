#pragma once
// kplGui3dTavItemPro: the engine component of the plain item; it owns the item's
// controller (kplController), builds the item when it is added and ends it when it is
// destroyed. InstallCreator puts it behind the GUI system's "Create3dTavItemPro".
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/page/kplGui3dTavItemProController.h"

class kplGui3dTavItemPro final
    : public kplGui3dPanelShell<kplGui3dTavItemProController, kplIGui3dTavItemProController> {
public:
    // Fills (with `install` false: empties) the GUI system's "Create3dTavItemPro" slot.
    static void InstallCreator(bool install = true);
};
