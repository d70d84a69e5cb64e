#pragma once
// kplGui3dDeviceInputPro: the engine component of the device-input pad (see
// kplGui3dDeviceInputProController); it runs the pad's recogniser every frame.
#include "toolkit/panels/kplGui3dDeviceInputProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dDeviceInputPro final
    : public kplGui3dPanelShell<kplGui3dDeviceInputProController, kplIGui3dDeviceInputProController> {
protected:
    void OnUpdate() override { controller().onUpdate(); }
};
