#include "toolkit/classic/kplGui3dTuner.h"

void kplGui3dTuner::OnCreate() {
    kplGui3dPanelShell::OnCreate();
    kplGui3dTunerController& tuner = controller();
    const auto hook = [this](kplIGui3dButtonController* button, bool increase) {
        if (!button) return;
        button->onDownCallback() += [this, increase](kplIGui3dButtonController*) {
            StopRoutine(kRepeatRoutine);
            StartRoutine(kRepeatRoutine, co_change(increase));
        };
        button->onUpCallback() += [this](kplIGui3dButtonController*) { StopRoutine(kRepeatRoutine); };
    };
    hook(tuner.add(), true);
    hook(tuner.sub(), false);
}

engine::Routine kplGui3dTuner::co_change(bool bIncrease) {
    co_await engine::WaitSeconds{1.0f};
    for (;;) {
        kplGui3dTunerController& tuner = controller();
        tuner.set_value(tuner.value() + (bIncrease ? tuner.step() : -tuner.step()));
        co_await engine::WaitSeconds{0.05f};
    }
}
