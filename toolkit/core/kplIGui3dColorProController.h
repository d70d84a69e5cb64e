#pragma once
// The colour picker's controller, in hue, saturation and brightness: a brightness
// slider, a hue ring with a handle (its angle the hue, its distance from the centre the
// saturation) and twelve preset swatches (a tap applies one, a long press stores the
// current colour in it). The colour picker of the panels implements it.
#include "engine/Color.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dColorProController;

// The current colour changed; `color` is the new one.
using kplGui3dColorProEvent = kpl::Delegate<void(kplIGui3dColorProController* sender, engine::Color color)>;
// Preset `id` (0..11) changed; `color` is its new colour.
using kplGui3dColorProPresetEvent =
    kpl::Delegate<void(kplIGui3dColorProController* sender, int id, engine::Color color)>;

class kplIGui3dColorProController : public virtual kplIGui3dBaseController {
public:
    virtual engine::Color color() const = 0;
    // Each 0..1.
    virtual float hue() const = 0;
    virtual float saturation() const = 0;
    virtual float brightness() const = 0;
    // A different colour becomes the current one (hue, saturation and brightness taken
    // from it) and is announced.
    virtual void SetColor(const engine::Color& color) = 0;
    // Components are held to 0..1; different ones become the current colour (alpha 1)
    // and are announced.
    virtual void SetHSB(float h, float s, float b) = 0;
    // Stores preset `id` (0..11) with 8 bits per channel and announces it when it changed.
    virtual void SetPresetColor(int id, const engine::Color& color) = 0;
    virtual kplGui3dColorProEvent& onColorChangeCallback() = 0;
    virtual kplGui3dColorProPresetEvent& onColorPresetChangeCallback() = 0;
};
