#pragma once
// kplGui3dTavRowCheckInPro: the engine component of the check-in launcher row; it owns its controller and
// gives it out as kplIGui3dTavRowCheckInProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowCheckInProController.h"

class kplGui3dTavRowCheckInPro final
    : public kplGui3dPanelShell<kplGui3dTavRowCheckInProController, kplIGui3dTavRowCheckInProController> {};
