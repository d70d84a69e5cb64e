#pragma once
// The zoomable image container: an optional background picture letter-boxed into the
// container's item and children that move and scale with it when the user pans (one
// finger, or the left mouse button) or zooms (two fingers, or the left and right mouse
// buttons by vertical motion). Map form: children at positions and sizes given as
// fractions of the container, interactive. Plain form: each child fills the container,
// takes no touches, and every layout pass undoes a zoom. See
// kplGui3dTavZoomableButtonProController.
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <memory>
#include <vector>

namespace engine {
class Texture2D;
}

class kplIGui3dTavZoomableButtonProController : public virtual kplIGui3dBaseController {
public:
    // Plain form: the child fills the container and takes no touches; none is ignored.
    virtual void addChildren(kplIGui3dBaseController* child) = 0;
    // Map form: the child at (x, y) of the container's width and height from its top-left
    // corner, at local depth z, sized (w, h) of the container; none is ignored.
    virtual void addChildren(kplIGui3dBaseController* child, engine::Vector3 position, engine::Vector2 size) = 0;
    // Destroys every child; the form, the zoom and the position stay.
    virtual void removeAllComponents() = 0;
    virtual bool IsMapComponents() const = 0;
    virtual void set_IsMapComponents(bool v) = 0;
    // None shows no picture (the picture turns fully transparent).
    virtual std::shared_ptr<engine::Texture2D> backgroundImage() const = 0;
    virtual void set_backgroundImage(std::shared_ptr<engine::Texture2D> texture) = 0;
    // false: pans and zooms move nothing (taps on map-form children still reach them).
    virtual bool isZoomableAreaGesturable() const = 0;
    virtual void set_isZoomableAreaGesturable(bool v) = 0;
    // The children alive, in the order they were added.
    virtual std::vector<kplIGui3dBaseController*> allItems() const = 0;
};
