#pragma once
// kpl::Stage::TavScene: the engine component of the direct-connection scene (see
// TavSceneController). Its controller is made with it, set up when it is created and
// ended when it is destroyed; its start and frame steps do nothing. Install fills the
// toolkit factory's hooks CreateTavScene and CreateTavClient with this scene and the
// session client.
#include "engine/Component.h"
#include "extras/TavSceneController.h"

namespace kpl::Stage {

class TavScene : public engine::Component {
public:
    ITavSceneController* kplController() { return &m_controller; }
    TavSceneController& controller() { return m_controller; }

    // Installs the toolkit factory's hooks for this component and the session client.
    static void Install();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    TavSceneController m_controller;
};

} // namespace kpl::Stage
