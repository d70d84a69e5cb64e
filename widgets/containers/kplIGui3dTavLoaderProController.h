#pragma once
// The app's bare loader panel (see kplGui3dTavLoaderProController): its item and text
// are the base controller's; it has no operations of its own. Not the toolkit's
// spinning loader (kplIGui3dLoaderProController).
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavLoaderProController : public virtual kplIGui3dBaseController {};
