#pragma once
// The controller of the camera snapshot widget, the view of the device's own camera:
// playing, pausing and stopping the camera, whether it plays and its live texture
// (which the app's QR reader polls on the main thread), a snapshot of the current
// picture, the framed area, the mode, and the events of its snapshot and delete
// buttons. The widget implements it.
#include "engine/Vector2.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"
#include "toolkit/core/kplImageUtility.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class DeviceCameraTexture;
class Texture2D;
} // namespace engine

class kplIGui3dCameraSnapshotProController;

// Normal: a snapshot button; QrCode: no snapshot button, the picture fills the widget.
enum class EKplCameraSnapshotMode : std::int32_t { Normal = 0, QrCode = 1 };
std::string ToString(EKplCameraSnapshotMode mode);

// The widget's take-picture and delete events.
using kplGui3dCameraSnapshotProEvent = kpl::Delegate<void(kplIGui3dCameraSnapshotProController* sender)>;
// The first new camera picture after a start.
using kplGui3dCameraSnapshotImageProEvent = kpl::Delegate<void(kplIGui3dCameraSnapshotProController* sender)>;

class kplIGui3dCameraSnapshotProController : public virtual kplIGui3dBaseController {
public:
    // Creates the camera texture when needed and plays it.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    // True while the device camera's texture exists and plays.
    virtual bool isInPlay() const = 0;
    // The device camera's texture shown by the widget, or none.
    virtual engine::DeviceCameraTexture* cameraTexture() const = 0;
    // A new texture of the current picture (of the framed area only when `visibleArea`).
    virtual std::shared_ptr<engine::Texture2D> GetSnapshot(bool visibleArea) = 0;
    // The framed area, in world units.
    virtual void setVisibleArea(const engine::Vector2& size) = 0;
    virtual EKplCameraSnapshotMode snapshotMode() const = 0;
    virtual void set_snapshotMode(EKplCameraSnapshotMode mode) = 0;
    // Raised by the snapshot button while a camera texture exists.
    virtual kplGui3dCameraSnapshotProEvent& onSnapshotCallback() = 0;
    // Raised by the delete button.
    virtual kplGui3dCameraSnapshotProEvent& onDeleteSnapshotCallback() = 0;

    // The camera texture's size in pixels; 0 without one.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // A new texture of the current camera picture scaled by `scale`; none without a camera.
    virtual std::shared_ptr<engine::Texture2D> CreateTexture2D(float scale,
                                                               kplImageUtility::ImageFilterMode filterMode) = 0;
    // Raised in the frame of the first new picture after each start; the widget's own
    // handler lays it out again.
    virtual kplGui3dCameraSnapshotImageProEvent& onImageWebCamChangeSize() = 0;
    // A transparent background: the widget's and the picture's own meshes are not drawn.
    virtual bool isBackgroundTrasparent() const = 0;
    virtual void set_isBackgroundTrasparent(bool transparent) = 0;
};
