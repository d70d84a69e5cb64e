#pragma once
// kplRuvoScene: the engine component of the floor-plan client's entry scene (see
// kplRuvoSceneController). Adding it builds the controller at once; its first run
// connects the single favourite when autoConnect is set; destroying it ends the
// connection and every object the controller made.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "floorplan/client/kplRuvoSceneController.h"

#include <memory>

class kplRuvoScene : public engine::Component {
public:
    kplRuvoScene();
    ~kplRuvoScene() override;

    kplIRuvoSceneController* kplController() { return m_controller.get(); }
    kplRuvoSceneController& controller() { return *m_controller; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine co_auto_connect();

    std::unique_ptr<kplRuvoSceneController> m_controller;
};
