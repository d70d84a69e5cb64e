#pragma once
// kplGui3dTavNumericPadPro: the engine component of the numeric pad; it owns the pad's
// controller (kplController), builds the pad when it is added and ends it when it is
// destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/entry/kplGui3dTavNumericPadProController.h"

class kplGui3dTavNumericPadPro final
    : public kplGui3dPanelShell<kplGui3dTavNumericPadProController, kplIGui3dTavNumericPadProController> {};
