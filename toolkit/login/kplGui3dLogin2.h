#pragma once
// kplGui3dLogin2: the engine component of the classic connection list (see
// kplGui3dLogin2Controller); adding it builds the list on its object.
#include "engine/Component.h"
#include "toolkit/login/kplGui3dLogin2Controller.h"

#include <memory>

class kplGui3dLogin2 final : public engine::Component {
public:
    kplGui3dLogin2() : m_controller(std::make_unique<kplGui3dLogin2Controller>()) {}
    kplIGui3dLogin2Controller* kplController() const { return m_controller.get(); }
    kplGui3dLogin2Controller& controller() const { return *m_controller; }

protected:
    void OnCreate() override { m_controller->onAwake(sceneObject()); }
    void OnDestroy() override { m_controller->onDestroy(); }

private:
    std::unique_ptr<kplGui3dLogin2Controller> m_controller;
};
