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

namespace {
// 0.05 s as a float lies a little above 0.05 s, which would cost a whole frame at
// frame rates that divide it; a hair under it ends on the frame boundary at 0.05 s.
constexpr float kRepeatSeconds = 0.05f - 1e-6f;
} // namespace

engine::Routine kplGui3dTuner::co_change(bool bIncrease) {
    co_await engine::WaitSeconds{1.0f};
    for (;;) {
        kplGui3dTunerController& tuner = controller();
        tuner.set_value(tuner.value() + (bIncrease ? tuner.step() : -tuner.step()));
        co_await engine::WaitSeconds{kRepeatSeconds};
    }
}
