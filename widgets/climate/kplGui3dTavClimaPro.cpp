/*
 * Hands creation and destruction to the controller and supplies the loops it runs while a button
 * is held.
 */
#include "widgets/climate/kplGui3dTavClimaPro.h"

kplGui3dTavClimaPro::kplGui3dTavClimaPro() : m_controller(std::make_unique<kplGui3dTavClimaProController>()) {}
kplGui3dTavClimaPro::~kplGui3dTavClimaPro() = default;

void kplGui3dTavClimaPro::OnCreate() { m_controller->onAwake(this); }
void kplGui3dTavClimaPro::OnDestroy() { m_controller->onDestroy(); }

engine::Routine kplGui3dTavClimaPro::co_Increment() {
    // on_press has already stepped once, so a tap shorter than this wait moves one increment.
    co_await engine::WaitSeconds{1.f};
    for (;;) {
        m_controller->repeat_step(+1);
        co_await engine::WaitSeconds{0.1f};
    }
}

engine::Routine kplGui3dTavClimaPro::co_Decrement() {
    co_await engine::WaitSeconds{1.f};
    // No exit condition: on_release stops it through StopAllRoutines.
    for (;;) {
        m_controller->repeat_step(-1);
        co_await engine::WaitSeconds{0.1f};
    }
}
