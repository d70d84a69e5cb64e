#pragma once
// kplGui3dTavRowScenarioPro: the engine component of the scenario row. It owns the row's
// controller (kplController), builds the row when it is added, restarts the fade each time
// it is enabled while the scenario runs and ends the row when it is destroyed. The fade
// runs on it as the timed routine "co_Blink".
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowScenarioProController.h"

class kplGui3dTavRowScenarioPro final
    : public kplGui3dPanelShell<kplGui3dTavRowScenarioProController, kplIGui3dTavRowScenarioProController> {
protected:
    void OnActivate() override { controller().onEnable(); }
};
