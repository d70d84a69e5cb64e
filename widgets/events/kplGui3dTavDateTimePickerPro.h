#pragma once
// kplGui3dTavDateTimePickerPro: the engine component of the date-time picker; it owns the
// picker's controller (kplController), builds the picker when it is added and releases
// its body button when it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/events/kplGui3dTavDateTimePickerProController.h"

class kplGui3dTavDateTimePickerPro final
    : public kplGui3dPanelShell<kplGui3dTavDateTimePickerProController, kplIGui3dTavDateTimePickerProController> {};
