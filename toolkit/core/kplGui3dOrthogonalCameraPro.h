#pragma once
// kplGui3dOrthogonalCameraPro: the component of an orthographic GUI camera. Added to
// an object that carries the camera, it sets its controller up at once (the view in
// world units and the full-screen background) and stops it when destroyed.
#include "engine/Component.h"
#include "toolkit/core/kplGui3dOrthogonalCameraProController.h"

#include <memory>

class kplGui3dOrthogonalCameraPro : public engine::Component {
public:
    kplGui3dOrthogonalCameraPro();
    ~kplGui3dOrthogonalCameraPro() override;

    kplIGui3dOrthogonalCameraProController* kplController() const { return m_controller.get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<kplGui3dOrthogonalCameraProController> m_controller;
};
