#pragma once
// kplGui3dTuner: the engine component of the classic tuner (see
// kplGui3dTunerController); adding it builds the tuner on its object. It runs the
// repeat of a held button (co_change): the first step 1 s after the press, then one
// every 0.05 s, until a release of either button stops every repeat of this tuner.
// Its press handlers come after the controller's and before any the owner adds.
#include "engine/Routine.h"
#include "toolkit/classic/kplGui3dTunerController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dTuner final : public kplGui3dPanelShell<kplGui3dTunerController, kplIGui3dTunerController> {
public:
    static constexpr const char* kRepeatRoutine = "co_change";

protected:
    void OnCreate() override;

private:
    engine::Routine co_change(bool bIncrease);
};
