#pragma once
// kplGui3dTavRowPulsePro: the engine component of the pulse row. It owns the row's
// controller (kplController), builds the row when it is added, restarts the blink each
// time it is enabled again, releases a held press when it stops being enabled and ends
// the row when it is destroyed. The blink runs on it as the timed routine "coBlink".
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowPulseProController.h"

class kplGui3dTavRowPulsePro final
    : public kplGui3dPanelShell<kplGui3dTavRowPulseProController, kplIGui3dTavRowPulseProController> {
protected:
    void OnActivate() override { controller().onEnable(); }
    void OnDeactivate() override { controller().onDisable(); }
};
