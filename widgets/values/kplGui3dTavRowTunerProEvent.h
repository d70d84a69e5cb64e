#pragma once
// kplGui3dTavRowTunerProEvent: the tuner row's events, raised with the row; owners read the
// value back from the row. The row's controller interface is declared with that row.
#include "platform/Delegate.h"

class kplIGui3dTavRowTunerProController;

using kplGui3dTavRowTunerProEvent = kpl::Delegate<void(kplIGui3dTavRowTunerProController* sender)>;
