#pragma once
// The canvas widget's controller: an engine interface canvas hosted inside an item
// sized to it. Callers add their interface elements under the canvas's scene object
// and keep them on the item's layer. The canvas widget of the panels implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplGui3dMeshCanvas;

class kplIGui3dCanvasProController : public virtual kplIGui3dBaseController {
public:
    virtual kplGui3dMeshCanvas* meshCanvas() const = 0;
};
