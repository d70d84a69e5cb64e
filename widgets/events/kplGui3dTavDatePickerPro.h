#pragma once
// kplGui3dTavDatePickerPro: the engine component of the date picker panel; it owns the
// panel's controller (kplController), builds the panel when it is added and releases its
// body button when it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/events/kplGui3dTavDatePickerProController.h"

class kplGui3dTavDatePickerPro final
    : public kplGui3dPanelShell<kplGui3dTavDatePickerProController, kplIGui3dTavDatePickerProController> {};
