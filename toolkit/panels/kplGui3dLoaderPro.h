#pragma once
// kplGui3dLoaderPro: the engine component of the loader (see
// kplGui3dLoaderProController). Besides building and releasing the loader it starts the
// turning when the component becomes active and when the engine starts it, and stops
// the time-out and the turning when it stops being active. Both routines run on it.
#include "toolkit/panels/kplGui3dLoaderProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dLoaderPro final : public kplGui3dPanelShell<kplGui3dLoaderProController, kplIGui3dLoaderProController> {
protected:
    void OnActivate() override { controller().co_Start(); }
    void OnStart() override { controller().co_Start(); }
    void OnDeactivate() override {
        controller().co_StopTimeout();
        controller().co_Stop();
    }
};
