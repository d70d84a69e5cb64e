#pragma once
// The line border's controller: the outline of a rounded rectangle around an empty item
// that takes no pointer events. The line border of the panels implements it.
#include "engine/Color32.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dLineBorderProController : public virtual kplIGui3dBaseController {
public:
    // Corner radius (world units), points per rounded corner and the rounded corners
    // (bit 1 top-left, 2 top-right, 4 bottom-right, 8 bottom-left): used at the next
    // Update.
    virtual float radius() const = 0;
    virtual void set_radius(float radius) = 0;
    virtual int steps() const = 0;
    virtual void set_steps(int steps) = 0;
    virtual int cornersMask() const = 0;
    virtual void set_cornersMask(int mask) = 0;
    // The outline's colour; setting it recolours at once, without a new outline.
    virtual engine::Color32 lineColor() const = 0;
    virtual void set_lineColor(const engine::Color32& color) = 0;
};
