#pragma once
// The widget-dimmer row's event (a switch and a slider in one row): raised with the row
// when the user tapped the switch (read back with GetSwitchValue), set a new slider value
// (by the slider or the row's numeric pad) or asked for the timer interface.
#include "platform/Delegate.h"

class kplIGui3dTavRowWidgetDimmerProController;

using kplIGui3dTavRowWidgetDimmerProEvent = kpl::Delegate<void(kplIGui3dTavRowWidgetDimmerProController* sender)>;
