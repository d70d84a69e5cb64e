/*
 * Declares the controller that sits between the perspective camera's component and its
 * manipulator. The component owns it and calls onAwake once the camera can be found; before that
 * the pointers are null and the view values are unset. Screen events and Update refresh the view,
 * while gesture events arrive through the onManipulator handlers.
 */
#pragma once
// kplGui3dPerspectiveCameraProController: keeps a background image stretched over
// the camera's far plane (the touch surface of the 3D view), feeds its pointer
// events to a kplPerspectiveCameraManipulatorCallbacks that moves the camera, and,
// with animateGesture, lets an orbit coast on after release and returns to the
// stored pose on a double tap.
#include "engine/Handle.h"
#include "engine/render/Camera.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dPerspectiveCameraProController.h"
#include "toolkit/core/kplPerspectiveCameraManipulatorCallbacks.h"

#include <memory>

// Declared only: the component's header includes this one, so including it here would make a
// circle.
class kplGui3dPerspectiveCameraPro;

class kplGui3dPerspectiveCameraProController final : public kplIGui3dPerspectiveCameraProController {
public:
    kplGui3dPerspectiveCameraProController() = default;
    ~kplGui3dPerspectiveCameraProController() override;

    kplIGui3dImageProController* background() const override { return m_background.get(); }
    kplPerspectiveCameraManipulatorCallbacks* manipulatorCallbacks() const override {
        return m_manipulatorCallbacks.get();
    }
    engine::Camera* camera() const override { return m_camera.get(); }
    float aspectRatio() const override;
    bool animateGesture() const override { return m_animateGesture; }
    void set_animateGesture(bool v) override { m_animateGesture = v; }
    engine::Vector3 worldViewMin() const override { return m_worldViewMin; }
    engine::Vector3 worldViewMax() const override { return m_worldViewMax; }
    engine::Vector3 worldViewDelta() const override { return m_worldViewDelta; }
    void Update() override;

    void onAwake(kplGui3dPerspectiveCameraPro* behaviour);
    // Sizes are read from the camera, so the two arguments have no effect and callers may pass 0.
    void onScreenChanged(float w, float h);
    void onDestroy();

    void onManipulatorStart(kplPerspectiveCameraManipulatorCallbacks* sender);
    void onManipulatorEnd(kplPerspectiveCameraManipulatorCallbacks* sender);
    void onManipulatorTap(kplPerspectiveCameraManipulatorCallbacks* sender, int count);
    // Bound in onAwake like the other handlers, with an empty body: a gesture needs no reaction
    // from the controller.
    void onMainupulatorGesture(kplPerspectiveCameraManipulatorCallbacks* sender,
                               kplPerspectiveCameraManipulatorCallbacks::EDirection eDirection,
                               engine::Vector2 direction) {}
    void onManipulatorManipulate(kplPerspectiveCameraManipulatorCallbacks* sender,
                                 kplPerspectiveCameraManipulatorCallbacks::EAction eAction) {}

private:
    void detach();

    // A handle back to the owner. The component holds this controller in a unique_ptr, so an
    // owning pointer here would close a ring; get() is tested for null before use.
    engine::Handle<kplGui3dPerspectiveCameraPro> m_behaviour;
    engine::Handle<engine::Camera> m_camera;
    kplControllerRef<kplIGui3dImageProController> m_background;
    std::unique_ptr<kplPerspectiveCameraManipulatorCallbacks> m_manipulatorCallbacks;
    // Off by default: the camera then stops where the drag ends and a double tap does nothing
    // here.
    bool m_animateGesture = false;
    engine::Vector3 m_worldViewMin;
    engine::Vector3 m_worldViewMax;
    engine::Vector3 m_worldViewDelta;

    // Members are destroyed in reverse order, so the connections, declared last, go before the
    // manipulator and the background that their callbacks use.
    kpl::ScopedConnection m_backgroundScreenConnection;
    kpl::ScopedConnection m_screenConnection;
    kpl::ScopedConnection m_selectionConnection;
};
