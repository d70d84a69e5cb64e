#pragma once
// kplGui3dPanelShell<Controller, Interface>: the engine component every panel control
// and every classic widget (toolkit/classic) stands on. It owns the control's
// controller, made together with the component, and gives it out as the control's
// interface (kplController). Adding the component builds the control at once: OnCreate
// runs the controller's onAwake with the shell; when the engine destroys the component,
// OnDestroy runs the controller's onDestroy.
//
// Our engine has no immediate-mode interface layout pass, so a shell has nothing to
// switch off for itself. A shell has no per-frame hook; a control that needs further
// engine steps (the loader's start, enable and disable) derives from the template and
// adds them.
#include "engine/Component.h"

#include <memory>

template <class Controller, class Interface>
class kplGui3dPanelShell : public engine::Component {
public:
    kplGui3dPanelShell() : m_controller(std::make_unique<Controller>()) {}

    // The controller as the control's interface.
    Interface* kplController() const { return m_controller.get(); }
    // The controller itself, for the library's own code and tests.
    Controller& controller() const { return *m_controller; }

protected:
    void OnCreate() override { m_controller->onAwake(this); }
    void OnDestroy() override { m_controller->onDestroy(); }

private:
    std::unique_ptr<Controller> m_controller;
};
