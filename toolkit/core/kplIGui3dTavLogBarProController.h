#pragma once
// The shared log bar as the GUI system uses it (named, layered, parented and hidden at
// start-up). The log-bar widget implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavLogBarProController : public virtual kplIGui3dBaseController {};
