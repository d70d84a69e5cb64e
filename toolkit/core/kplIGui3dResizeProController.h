#pragma once
// The resize handle's controller: a small draggable button in the skin's warning
// colour that sits on the bottom-right corner of the control it is attached to;
// dragging it resizes that control so that its bottom-right corner follows the handle.
// The handle does not follow a moved control by itself: its owner calls Update. The
// resize handle of the panels implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dResizeProController : public virtual kplIGui3dBaseController {
public:
    // Stores the control (replacing an earlier one) and places the handle at once.
    virtual void AttachTo(kplIGui3dBaseController* oItem) = 0;
};
