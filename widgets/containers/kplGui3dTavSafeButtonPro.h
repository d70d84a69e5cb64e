#pragma once
// kplGui3dTavSafeButtonPro: the engine component of the safe button
// (kplGui3dTavSafeButtonProController); adding it builds the button.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavSafeButtonProController.h"

class kplGui3dTavSafeButtonPro final
    : public kplGui3dPanelShell<kplGui3dTavSafeButtonProController, kplIGui3dTavSafeButtonProController> {};
