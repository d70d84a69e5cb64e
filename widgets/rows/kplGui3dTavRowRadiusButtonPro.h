#pragma once
// kplGui3dTavRowRadiusButtonPro: the engine component of the radius-button row; it owns
// the row's controller.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowRadiusButtonProController.h"

class kplGui3dTavRowRadiusButtonPro final
    : public kplGui3dPanelShell<kplGui3dTavRowRadiusButtonProController, kplIGui3dTavRowRadiusButtonProController> {};
