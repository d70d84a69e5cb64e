#pragma once
// kplGui3dTavRowSwitchPro: the engine component of the switch row. It owns the row's
// controller (kplController), builds the row when it is added, restarts the blink each
// time it is enabled again and ends the row when it is destroyed. The blink runs on it as
// the timed routine "coBlink".
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowSwitchProController.h"

class kplGui3dTavRowSwitchPro final
    : public kplGui3dPanelShell<kplGui3dTavRowSwitchProController, kplIGui3dTavRowSwitchProController> {
protected:
    void OnActivate() override { controller().onEnable(); }
};
