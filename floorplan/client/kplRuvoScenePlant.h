#pragma once
// kplRuvoScenePlant: the engine component of one floor-plan scene. Adding it makes its
// controller and initialises it on the component's own transform; every frame advances
// the build by one step; the app's pause and resume pause and resume the connection;
// destroying it terminates the controller.
#include "engine/Component.h"
#include "floorplan/client/kplRuvoScenePlantController.h"

#include <memory>

class kplRuvoScenePlant : public engine::Component {
public:
    kplRuvoScenePlant();
    ~kplRuvoScenePlant() override;

    kplIRuvoScenePlantController* kplController() { return m_controller.get(); }
    kplRuvoScenePlantController& controller() { return *m_controller; }

    // The entry scene's factory of this scene (see kplRuvoSceneController).
    static kplIRuvoScenePlantController* AddTo(engine::SceneObject& object);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPauseChanged(bool paused) override;
    void OnDestroy() override;

private:
    std::unique_ptr<kplRuvoScenePlantController> m_controller;
};
