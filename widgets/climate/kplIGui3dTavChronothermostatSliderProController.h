#pragma once
// The chronothermostat hour slider's interface: one hour of the week chronothermostat
// panel in a row: the hour label (the row's text, written by the owner), a toolkit
// slider and the value followed by "°C". A long press on the slider's handle opens a
// full-screen numeric pad ("_numPad") in which the value can be typed.
//
// The row raises no event of its own: the owner sets the slider's range, step and value,
// reads it back, and hears of a finished change through the handle's onUpCallback,
// raised by the handle when a drag is released and by the row when the pad's entry is
// confirmed (whether it parsed or not).
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dSliderProController;

class kplIGui3dTavChronothermostatSliderProController : public virtual kplIGui3dBaseController {
public:
    virtual kplIGui3dSliderProController* Slider() const = 0;
    // The owner's tag (the panel keeps the hour in it); -1 until written. The row never
    // reads it.
    virtual int sliderID() const = 0;
    virtual void set_sliderID(int value) = 0;
};
