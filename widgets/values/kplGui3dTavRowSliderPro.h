#pragma once
// kplGui3dTavRowSliderPro: the engine component of the slider row. It owns the row's
// controller (kplController), builds the row when it is added and ends it when it is
// destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/values/kplGui3dTavRowSliderProController.h"

class kplGui3dTavRowSliderPro final
    : public kplGui3dPanelShell<kplGui3dTavRowSliderProController, kplIGui3dTavRowSliderProController> {};
