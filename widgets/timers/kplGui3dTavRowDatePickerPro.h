#pragma once
// kplGui3dTavRowDatePickerPro: the engine component of the date-picker row (see
// kplGui3dTavRowDatePickerProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/timers/kplGui3dTavRowDatePickerProController.h"

class kplGui3dTavRowDatePickerPro final
    : public kplGui3dPanelShell<kplGui3dTavRowDatePickerProController, kplIGui3dTavRowDatePickerProController> {};
