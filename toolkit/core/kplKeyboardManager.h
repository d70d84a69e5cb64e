#pragma once
// kplKeyboardManager: the engine component that gives the keyboard manager its frames.
#include "engine/Component.h"
#include "toolkit/core/kplKeyboardManagerController.h"

class kplKeyboardManager : public engine::Component {
public:
    kplIKeyboardManagerController* kplController() { return &_controller; }
    kplKeyboardManagerController& controller() { return _controller; }

protected:
    void OnCreate() override { _controller.onAwake(this); }
    void OnUpdate() override { _controller.onUpdate(); }
    void OnDestroy() override { _controller.onDestroy(); }

private:
    kplKeyboardManagerController _controller;
};
