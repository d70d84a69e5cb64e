#pragma once
// kplIGui3dBarGraphController: the classic bar graph (see kplGui3dBarGraphController): a
// row of bars lit up to (value - min) / (max - min) of their count, with a label (the
// text mesh).
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dMeshBarGraph;

class kplIGui3dBarGraphController : public kplIGui3dBaseController {
public:
    ~kplIGui3dBarGraphController() override = default;

    // The bars: their count, look, orientation and colours; the owner calls Update
    // after changing them.
    virtual kplIGui3dMeshBarGraph* meshBarGraph() const = 0;
    // Stored only: the bars follow at the next different value or layout.
    virtual float min() const = 0;
    virtual void set_min(float value) = 0;
    virtual float max() const = 0;
    virtual void set_max(float value) = 0;
    // A different value is stored and lit at once; the same value does nothing.
    virtual float value() const = 0;
    virtual void set_value(float value) = 0;
};
