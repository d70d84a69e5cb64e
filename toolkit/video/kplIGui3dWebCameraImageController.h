#pragma once
// The controller of the device-camera picture, the classic widget that shows the live
// camera picture across its whole width, darkens it above and below a horizontal band
// (the visible area) with two bars, and copies the current picture, whole or cut to the
// band, into a new texture. The owner opens, starts and stops the camera.
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>

namespace engine {
class Texture2D;
}

class kplIGui3dWebCameraImageController : public virtual kplIGui3dBaseController {
public:
    // The colour of the two bars.
    virtual engine::Color colorBars() const = 0;
    virtual void set_colorBars(const engine::Color& color) = 0;
    // The camera texture exists and plays.
    virtual bool isPlaying() const = 0;
    // Only y is used: the height of the bright band in world units. Setting it does not
    // lay the widget out (the owner calls Update).
    virtual engine::Vector2 visibleArea() const = 0;
    virtual void set_visibleArea(const engine::Vector2& area) = 0;
    // Opens the default camera at w x h pixels and fps frames per second, playing when
    // the previous one played.
    virtual void Resize(int w, int h, int fps) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // A copy of the current camera picture, whole or only its band; none without a camera.
    virtual std::shared_ptr<engine::Texture2D> CreateTexture2D(bool bVisibleArea) = 0;
};
