#pragma once
// kplGui3dTavRemoteNavigatorPro: the engine component of the remote-control joystick
// (kplGui3dTavRemoteNavigatorProController); adding it builds the navigator, and it runs
// the navigator's two timed routines ("co_SendCommand", "co_InitPose").
#include "engine/Component.h"
#include "widgets/remote/kplGui3dTavRemoteNavigatorProController.h"

#include <memory>

class kplGui3dTavRemoteNavigatorPro final : public engine::Component {
public:
    kplGui3dTavRemoteNavigatorPro() : m_controller(std::make_unique<kplGui3dTavRemoteNavigatorProController>()) {}

    kplIGui3dTavRemoteNavigatorProController* kplController() const { return m_controller.get(); }
    kplGui3dTavRemoteNavigatorProController& controller() const { return *m_controller; }

    // Seconds of the knob's return to the centre.
    float vn_init_pos_time = 0.15f;

protected:
    void OnCreate() override { m_controller->onAwake(this, vn_init_pos_time); }
    void OnDestroy() override { m_controller->onDestroy(); }

private:
    std::unique_ptr<kplGui3dTavRemoteNavigatorProController> m_controller;
};
