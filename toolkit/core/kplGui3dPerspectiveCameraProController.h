#pragma once
// kplGui3dPerspectiveCameraProController: keeps a background image stretched over
// the camera's far plane (the touch surface of the 3D view), feeds its pointer
// events to a kplPerspectiveCameraManipulatorCallbacks that moves the camera, and,
// with animateGesture, lets an orbit coast on after release and returns to the
// stored pose on a double tap.
#include "core/Delegate.h"
#include "engine/Handle.h"
#include "engine/render/Camera.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dPerspectiveCameraProController.h"
#include "toolkit/core/kplPerspectiveCameraManipulatorCallbacks.h"

#include <memory>

class kplGui3dPerspectiveCameraPro;
class kplSelectable;

class kplGui3dPerspectiveCameraProController final : public kplIGui3dPerspectiveCameraProController {
public:
    kplGui3dPerspectiveCameraProController() = default;
    ~kplGui3dPerspectiveCameraProController() override;

    kplIGui3dImageProController* background() const override { return _background.get(); }
    kplPerspectiveCameraManipulatorCallbacks* manipulatorCallbacks() const override
    {
        return _manipulatorCallbacks.get();
    }
    engine::Camera* camera() const override { return _camera.get(); }
    float aspectRatio() const override;
    bool animateGesture() const override { return _animateGesture; }
    void set_animateGesture(bool v) override { _animateGesture = v; }
    engine::Vector3 worldViewMin() const override { return _worldViewMin; }
    engine::Vector3 worldViewMax() const override { return _worldViewMax; }
    engine::Vector3 worldViewDelta() const override { return _worldViewDelta; }
    void Update() override;

    void onAwake(kplGui3dPerspectiveCameraPro* behaviour);
    void onScreenChanged(float w, float h);
    void onDestroy();

    void onManipulatorStart(kplPerspectiveCameraManipulatorCallbacks* sender);
    void onManipulatorEnd(kplPerspectiveCameraManipulatorCallbacks* sender);
    void onManipulatorTap(kplPerspectiveCameraManipulatorCallbacks* sender, int count);
    void onMainupulatorGesture(kplPerspectiveCameraManipulatorCallbacks* sender,
                               kplPerspectiveCameraManipulatorCallbacks::EDirection eDirection,
                               engine::Vector2 direction)
    {
    }
    void onManipulatorManipulate(kplPerspectiveCameraManipulatorCallbacks* sender,
                                 kplPerspectiveCameraManipulatorCallbacks::EAction eAction)
    {
    }

private:
    void detach();

    engine::Handle<kplGui3dPerspectiveCameraPro> _behaviour;
    engine::Handle<engine::Camera> _camera;
    kplControllerRef<kplIGui3dImageProController> _background;
    std::unique_ptr<kplPerspectiveCameraManipulatorCallbacks> _manipulatorCallbacks;
    bool _animateGesture = false;
    engine::Vector3 _worldViewMin;
    engine::Vector3 _worldViewMax;
    engine::Vector3 _worldViewDelta;

    kpl::DelegateToken _backgroundScreenToken;
    kpl::DelegateToken _screenToken;
    kpl::DelegateToken _selectionToken;
    engine::Handle<kplSelectable> _selectable;
};
