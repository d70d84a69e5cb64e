#pragma once
// kpl::Stage::TavClient: the engine component that owns the connection controller and
// drives it: its pump every frame, pause and resume with the app and the component,
// and the controller's end when the app quits.
#include "engine/Component.h"
#include "link/TavClientController.h"

#include <memory>

namespace kpl::Stage {

class TavClient : public engine::Component {
public:
    TavClient();
    kpl::Ruvo::ITavClientController& kplController() { return *m_controller; }
    TavClientController& controller() { return *m_controller; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

private:
    std::unique_ptr<TavClientController> m_controller;
};

} // namespace kpl::Stage
