#pragma once
// The controller of the perspective (3D) GUI camera: the camera, its far-plane
// background (the touch surface of the 3D view), the manipulator that moves the
// camera and the far plane's world corners.
#include "engine/Vector3.h"

namespace engine {
class Camera;
}

class kplIGui3dImageProController;
class kplPerspectiveCameraManipulatorCallbacks;

class kplIGui3dPerspectiveCameraProController {
public:
    virtual ~kplIGui3dPerspectiveCameraProController() = default;

    // None while no image widget can be made.
    virtual kplIGui3dImageProController* background() const = 0;
    virtual kplPerspectiveCameraManipulatorCallbacks* manipulatorCallbacks() const = 0;
    virtual engine::Camera* camera() const = 0;
    // The camera's current width-to-height aspect.
    virtual float aspectRatio() const = 0;
    // Coasting after release and the double-tap return to the stored pose.
    virtual bool animateGesture() const = 0;
    virtual void set_animateGesture(bool v) = 0;
    // World points of the far plane's bottom-left and top-right corners.
    virtual engine::Vector3 worldViewMin() const = 0;
    virtual engine::Vector3 worldViewMax() const = 0;
    virtual engine::Vector3 worldViewDelta() const = 0;
    virtual void Update() = 0;
};
