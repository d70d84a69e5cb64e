#pragma once
// The slider's controller: a value between min and max, optionally snapped to a step,
// shown as a square handle on a two-coloured track (filled left of the handle,
// unfilled right of it). The handle is a panel button the owner may follow (its down,
// up and long down) or restyle; only the handle takes pointer events. The slider of
// the panels implements it.
#include "engine/Color.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dButtonProController;
class kplIGui3dSliderProController;

// Raised after value, position, handle and track changed; the sender holds the new state.
using kplGui3dSliderProEvent = kpl::Delegate<void(kplIGui3dSliderProController* sender)>;

class kplIGui3dSliderProController : public virtual kplIGui3dBaseController {
public:
    // The handle button.
    virtual kplIGui3dButtonProController* handler() const = 0;
    virtual float value() const = 0;
    // The handle's place as a fraction 0..1 of the travel.
    virtual float position() const = 0;
    // The range and the step are stored only; the next SetValue, SetPosition or drag
    // applies them. A step that is not above 0 makes the slider continuous (0).
    virtual float min() const = 0;
    virtual void set_min(float min) = 0;
    virtual float max() const = 0;
    virtual void set_max(float max) = 0;
    virtual float step() const = 0;
    virtual void set_step(float step) = 0;
    // The unfilled and the filled part of the track.
    virtual engine::Color areaColor() const = 0;
    virtual void set_areaColor(const engine::Color& color) = 0;
    virtual engine::Color filledAreaColor() const = 0;
    virtual void set_filledAreaColor(const engine::Color& color) = 0;
    // Move the handle to a fraction of the travel or to a value; each raises
    // onChangeCallback when it changed the position or the value.
    virtual void SetPosition(float position) = 0;
    virtual void SetValue(float value) = 0;
    virtual kplGui3dSliderProEvent& onChangeCallback() = 0;
};
