#pragma once
// The engine-UI chart (see kplGui3dUIChartProController); no operations of its own.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dUIChartProController : public virtual kplIGui3dBaseController {};
