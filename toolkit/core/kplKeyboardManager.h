#pragma once
// kplKeyboardManager: the engine component that gives the keyboard manager its frames.
#include "engine/Component.h"
#include "toolkit/core/kplKeyboardManagerController.h"

class kplKeyboardManager : public engine::Component {
public:
    kplIKeyboardManagerController* kplController() { return &m_controller; }
    kplKeyboardManagerController& controller() { return m_controller; }

protected:
    void OnCreate() override { m_controller.onAwake(this); }
    void OnUpdate() override { m_controller.onUpdate(); }
    void OnDestroy() override { m_controller.onDestroy(); }

private:
    kplKeyboardManagerController m_controller;
};
