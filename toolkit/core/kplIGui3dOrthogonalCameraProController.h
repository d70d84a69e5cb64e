#pragma once
// The controller of an orthographic GUI camera, as the items read it: the camera and
// its view in world units, recomputed on every screen change. The camera component
// implements it; it grows with the camera.
#include "engine/Vector3.h"

namespace engine {
class Camera;
}

class kplIGui3dOrthogonalCameraProController {
public:
    virtual ~kplIGui3dOrthogonalCameraProController() = default;

    virtual engine::Camera* camera() const = 0;
    // World points of the view's bottom-left and top-right corners.
    virtual engine::Vector3 worldViewMin() const = 0;
    virtual engine::Vector3 worldViewMax() const = 0;
    // The view's size in world units.
    virtual engine::Vector3 worldViewDelta() const = 0;
    // World units per screen pixel.
    virtual float pixelSize() const = 0;
};
