#pragma once
// The time line as an owner would use it: a one-row strip over a day with a start and
// an end handle that snap to steps of the day's minutes, and the bar between them that
// reads "from: h:mm to: h:mm". It reports nothing: the range lives in the handles.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavTimeLineProController : public virtual kplIGui3dBaseController {
public:
    // The local depth of the numeric pad a handle tap opens; taken at the next layout.
    virtual float zHeigthNumericPad() const = 0;
    virtual void set_zHeigthNumericPad(float z) = 0;
    // The snapping step in minutes; 0 lets the handles follow the pointer.
    virtual float step() const = 0;
    virtual void set_step(float step) = 0;
};
