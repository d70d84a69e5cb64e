#pragma once
// kplGui3dWebCameraImage: the engine component of the device-camera picture (see
// kplGui3dWebCameraImageController); each frame it runs the picture's per-frame step.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/video/kplGui3dWebCameraImageController.h"

class kplGui3dWebCameraImage final
    : public kplGui3dPanelShell<kplGui3dWebCameraImageController, kplIGui3dWebCameraImageController> {
protected:
    void OnUpdate() override { controller().Step(); }
};
