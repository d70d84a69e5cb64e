#pragma once
// kplGui3dTavRowSwitchProEvent: a switch row's value change, raised with the row that
// changed. The switch row's controller interface is declared with that row.
#include "platform/Delegate.h"

class kplIGui3dTavRowSwitchProController;

using kplGui3dTavRowSwitchProEvent = kpl::Delegate<void(kplIGui3dTavRowSwitchProController* sender)>;
