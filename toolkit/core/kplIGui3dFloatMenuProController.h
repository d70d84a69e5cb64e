#pragma once
// The floating menu's controller: a direction selector (a draggable pad over a 2 x 2
// matrix of sector buttons; the direction of the pointer's movement over the pad lights
// one sector). It has no operations beyond those of every control. The floating menu of
// the panels implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dFloatMenuProController : public virtual kplIGui3dBaseController {};
