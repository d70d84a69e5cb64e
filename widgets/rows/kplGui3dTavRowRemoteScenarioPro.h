#pragma once
// kplGui3dTavRowRemoteScenarioPro: the engine component of the recorded-scenario row. It
// owns the row's controller (kplController), builds the row when it is added, restarts
// the fade each time it is enabled while the scenario plays and ends the row (and closes
// its list panel) when it is destroyed. The fade runs on it as the timed routine
// "co_Blink".
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowRemoteScenarioProController.h"

class kplGui3dTavRowRemoteScenarioPro final
    : public kplGui3dPanelShell<kplGui3dTavRowRemoteScenarioProController, kplIGui3dTavRowRemoteScenarioProController> {
protected:
    void OnActivate() override { controller().onEnable(); }
};
