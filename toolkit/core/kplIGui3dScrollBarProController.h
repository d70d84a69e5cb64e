#pragma once
// The newer scroll bar's controller as the toolkit core uses it (only its item). The
// scroll-bar widget of the panels implements it.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dScrollBarProController : public virtual kplIGui3dBaseController {};
