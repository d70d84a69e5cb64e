#pragma once
// kplGui3dCameraSnapshotPro: the engine component of the camera snapshot view (see
// kplGui3dCameraSnapshotProController); each frame it runs the view's per-frame step.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/video/kplGui3dCameraSnapshotProController.h"

class kplGui3dCameraSnapshotPro final
    : public kplGui3dPanelShell<kplGui3dCameraSnapshotProController, kplIGui3dCameraSnapshotProController> {
protected:
    void OnUpdate() override { controller().Step(); }
};
