#pragma once
// The week scheduler panel's interface: a full-screen panel with a from date and a to
// date, each picked on a calendar, over seven day rows from Monday to Sunday. It keeps
// no schedule and raises nothing; an owner sizes, places and lays it out through the
// base controller operations.
#include "toolkit/core/kplIGui3dBaseController.h"

class kplIGui3dTavSchedulerProController : public virtual kplIGui3dBaseController {};
