/*
 * Passes the component's creation and end on to its controller and hosts the two endless stepping
 * routines.
 */
#include "widgets/values/kplGui3dTavRowTunerPro.h"

kplGui3dTavRowTunerPro::kplGui3dTavRowTunerPro() : m_controller(std::make_unique<kplGui3dTavRowTunerProController>()) {}
kplGui3dTavRowTunerPro::~kplGui3dTavRowTunerPro() = default;

void kplGui3dTavRowTunerPro::OnCreate() { m_controller->onAwake(this); }
void kplGui3dTavRowTunerPro::OnDestroy() { m_controller->onDestroy(); }

engine::Routine kplGui3dTavRowTunerPro::co_Increment() {
    // The press has already made one step, so holding for about 1.25 s gives four: at 0, 1, 1.1
    // and 1.2 s.
    co_await engine::WaitSeconds{1.f};
    for (;;) {
        m_controller->repeat_step(+1);
        co_await engine::WaitSeconds{0.1f};
    }
}

engine::Routine kplGui3dTavRowTunerPro::co_Decrement() {
    co_await engine::WaitSeconds{1.f};
    for (;;) {
        m_controller->repeat_step(-1);
        co_await engine::WaitSeconds{0.1f};
    }
}
