#pragma once
// kplGui3dVideoStream: the engine component of the classic camera view (see
// kplGui3dVideoStreamController); it forwards the enable, per-frame and disable steps.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/video/kplGui3dVideoStreamController.h"

class kplGui3dVideoStream final
    : public kplGui3dPanelShell<kplGui3dVideoStreamController, kplIGui3dVideoStreamController> {
protected:
    void OnActivate() override { controller().onEnable(); }
    void OnUpdate() override { controller().onUpdate(); }
    void OnDeactivate() override { controller().onDisable(); }
};
