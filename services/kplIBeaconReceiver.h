#pragma once
// kplIBeaconReceiver: the engine component of the beacon receiver. It owns its
// controller for its whole life and calls the controller's onAwake at creation; it does
// nothing at start, each frame or at destruction.
#include "engine/Component.h"
#include "services/kplIBeaconReceiverController.h"

#include <memory>

class kplIBeaconReceiver final : public engine::Component {
public:
    kplIBeaconReceiver() : m_controller(std::make_unique<kplIBeaconReceiverController>()) {}

    kplIIBeaconReceiverController* kplController() const { return m_controller.get(); }
    // The controller with its scanner entry points.
    kplIBeaconReceiverController* controller() const { return m_controller.get(); }

protected:
    void OnCreate() override {
        if (m_controller) m_controller->onAwake();
    }

private:
    std::unique_ptr<kplIBeaconReceiverController> m_controller;
};
