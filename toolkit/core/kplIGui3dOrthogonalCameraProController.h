#pragma once
// The controller of an orthographic GUI camera: the camera, its full-screen
// background and its view in world units, recomputed on every screen change.
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplAlignUtility.h"

namespace engine {
class Camera;
}

class kplIGui3dImageProController;

class kplIGui3dOrthogonalCameraProController {
public:
    virtual ~kplIGui3dOrthogonalCameraProController() = default;

    // The full-screen image behind everything the camera shows (none while no image
    // widget can be made).
    virtual kplIGui3dImageProController* background() const = 0;
    virtual engine::Camera* camera() const = 0;
    // World points of the view's bottom-left and top-right corners, on the camera's
    // own plane.
    virtual engine::Vector3 worldViewMin() const = 0;
    virtual engine::Vector3 worldViewMax() const = 0;
    // The view's size in world units (z is 0).
    virtual engine::Vector3 worldViewDelta() const = 0;
    // World units per screen pixel, horizontally and vertically.
    virtual engine::Vector2 pixelSize() const = 0;
    // Recomputes the view now.
    virtual void Update() = 0;
    // The part of the view the background covers: `size` in world units (0 for the
    // view's whole width or height) placed in the view by `mode`; a letter-boxed picture
    // is fitted to that part. The whole view until it is set; a camera without a
    // background ignores it.
    virtual void SetBackgroundArea(engine::Vector2 /*size*/, kplAlignUtility::EMode /*mode*/) {}
    virtual engine::Vector2 backgroundAreaSize() const { return {0, 0}; }
};
