#pragma once
// kplGui3dTavPinButtonMatrixPro: the engine component of the app's PIN keypad; it owns
// the keypad's controller (kplController), builds the keypad when it is added and ends
// it when it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/entry/kplGui3dTavPinButtonMatrixProController.h"

class kplGui3dTavPinButtonMatrixPro final
    : public kplGui3dPanelShell<kplGui3dTavPinButtonMatrixProController, kplIGui3dTavPinButtonMatrixProController> {};
