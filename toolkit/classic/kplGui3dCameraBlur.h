#pragma once
// kplGui3dCameraBlur: the component of the classic blur camera; added to an object
// that carries the camera, it sets its controller up at once.
#include "engine/Component.h"
#include "toolkit/classic/kplGui3dCameraBlurController.h"

#include <memory>

class kplGui3dCameraBlur : public engine::Component {
public:
    kplGui3dCameraBlur();
    ~kplGui3dCameraBlur() override;

    kplIGui3dCameraBlurController* kplController() const { return m_controller.get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::unique_ptr<kplGui3dCameraBlurController> m_controller;
};
