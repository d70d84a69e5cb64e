#pragma once
// The error row: what a page shows in place of a node whose widget could not be made.
// The scene controller stripes its item's mesh like the rows around it.
// vnFactory::CreateErrorRow makes it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavErrorRowProController : public virtual kplIGui3dBaseController {};
