#pragma once
// kplGui3dTimePickerPro: the engine component of the time picker (see kplGui3dTimePickerProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/time/kplGui3dTimePickerProController.h"

class kplGui3dTimePickerPro final
    : public kplGui3dPanelShell<kplGui3dTimePickerProController, kplIGui3dTimePickerProController> {};
