#pragma once
// kplGui3dCameraBlurPro: the component of the effects blur camera; added to an object
// that carries the camera, it sets its controller up at once.
#include "engine/Component.h"
#include "toolkit/core/kplGui3dCameraBlurProController.h"

#include <memory>

class kplGui3dCameraBlurPro : public engine::Component {
public:
    kplGui3dCameraBlurPro();
    ~kplGui3dCameraBlurPro() override;

    kplIGui3dCameraBlurProController* kplController() const { return m_controller.get(); }
    kplGui3dCameraBlurProController* controller() const { return m_controller.get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<kplGui3dCameraBlurProController> m_controller;
};
