#pragma once
// kplGui3dPerspectiveCameraPro: the component of the perspective GUI camera. Added to
// an object that carries the camera, it sets its controller up at once; it runs the
// controller's timed routines (the coast after an orbit and the return to the
// stored pose), so that they stop together.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "toolkit/core/kplGui3dPerspectiveCameraProController.h"

#include <memory>

class kplGui3dPerspectiveCameraPro : public engine::Component {
public:
    kplGui3dPerspectiveCameraPro();
    ~kplGui3dPerspectiveCameraPro() override;

    kplIGui3dPerspectiveCameraProController* kplController() const { return m_controller.get(); }
    kplGui3dPerspectiveCameraProController* controller() const { return m_controller.get(); }

    engine::Routine co_release_orbit(engine::Vector2 lastDeltaOrbit);
    engine::Routine co_reset_pose();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<kplGui3dPerspectiveCameraProController> m_controller;
};
