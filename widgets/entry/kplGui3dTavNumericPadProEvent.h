#pragma once
// kplGui3dTavNumericPadProEvent: the numeric pad's close and save events, raised with the
// pad. The pad's interface is declared with the pad.
#include "platform/Delegate.h"

class kplIGui3dTavNumericPadProController;

using kplGui3dTavNumericPadProEvent = kpl::Delegate<void(kplIGui3dTavNumericPadProController* sender)>;
