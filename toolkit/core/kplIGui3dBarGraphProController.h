#pragma once
// The bar graph's controller: a value within [min, max] lights the bars of a bar-graph
// mesh up to its place, with a text beside or over them. The owner sets the bars' count,
// look, direction, colours and alpha levels on the mesh and then calls Update. The bar
// graph of the panels implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dMeshBarGraph;

class kplIGui3dBarGraphProController : public virtual kplIGui3dBaseController {
public:
    virtual kplIGui3dMeshBarGraph* meshBarGraph() const = 0;
    // The values that light no bar and every bar; setting them redraws nothing until
    // the next value change or Update.
    virtual float min() const = 0;
    virtual void set_min(float min) = 0;
    virtual float max() const = 0;
    virtual void set_max(float max) = 0;
    // A different value is stored and shown at once.
    virtual float value() const = 0;
    virtual void set_value(float value) = 0;
};
