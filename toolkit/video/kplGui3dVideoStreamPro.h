#pragma once
// kplGui3dVideoStreamPro: the engine component of the newer set's camera view (see
// kplGui3dVideoStreamProController); it forwards the enable, per-frame and disable steps.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/video/kplGui3dVideoStreamProController.h"

class kplGui3dVideoStreamPro final
    : public kplGui3dPanelShell<kplGui3dVideoStreamProController, kplIGui3dVideoStreamProController> {
protected:
    void OnActivate() override { controller().onEnable(); }
    void OnUpdate() override { controller().onUpdate(); }
    void OnDeactivate() override { controller().onDisable(); }
};
