#pragma once
// The shared blinking text caret as the GUI system uses it (named, layered, parented
// and hidden at start-up). The caret widget implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavCursorProController : public virtual kplIGui3dBaseController {};
