#pragma once
// kplGui3dTavRowSliderProEvent: the slider row's events, raised with the row; owners read the
// value back from the row. The row's controller interface is declared with that row.
#include "platform/Delegate.h"

class kplIGui3dTavRowSliderProController;

using kplGui3dTavRowSliderProEvent = kpl::Delegate<void(kplIGui3dTavRowSliderProController* sender)>;
