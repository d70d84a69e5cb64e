#pragma once
// kplGui3dTavScreenOrientationSelectorPro: the engine component of the screen-orientation
// selector; it owns the selector's controller.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/login/kplGui3dTavScreenOrientationSelectorProController.h"

class kplGui3dTavScreenOrientationSelectorPro final
    : public kplGui3dPanelShell<kplGui3dTavScreenOrientationSelectorProController,
                                kplIGui3dTavScreenOrientationSelectorProController> {};
