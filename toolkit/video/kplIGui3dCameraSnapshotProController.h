#pragma once
// The controller of the camera snapshot widget, the view of the device's own camera:
// whether the camera plays and its live texture, which the app's QR reader polls on
// the main thread. The widget implements it; it grows with the widget.
#include "toolkit/core/kplIGui3dBaseController.h"

namespace engine {
class DeviceCameraTexture;
}

class kplIGui3dCameraSnapshotProController : public virtual kplIGui3dBaseController {
public:
    // True while the device camera's texture exists and plays.
    virtual bool isInPlay() const = 0;
    // The device camera's texture shown by the widget, or none.
    virtual engine::DeviceCameraTexture* cameraTexture() const = 0;
};
