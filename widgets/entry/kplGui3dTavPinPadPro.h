#pragma once
// kplGui3dTavPinPadPro: the engine component of the scene's PIN pad; it owns the pad's
// controller (kplController), builds the pad when it is added and ends it when it is
// destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/entry/kplGui3dTavPinPadProController.h"

class kplGui3dTavPinPadPro final
    : public kplGui3dPanelShell<kplGui3dTavPinPadProController, kplIGui3dTavPinPadProController> {};
