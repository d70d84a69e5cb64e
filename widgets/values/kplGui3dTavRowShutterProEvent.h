#pragma once
// kplGui3dTavRowShutterProEvent: the shutter row's events, raised with the row; owners read the
// value back from the row. The row's controller interface is declared with that row.
#include "platform/Delegate.h"

class kplIGui3dTavRowShutterProController;

using kplGui3dTavRowShutterProEvent = kpl::Delegate<void(kplIGui3dTavRowShutterProController* sender)>;
