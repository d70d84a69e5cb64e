#pragma once
// kplGui3dTavRowFormPro: the engine component of the form launcher row; it owns its controller and
// gives it out as kplIGui3dTavRowFormProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowFormProController.h"

class kplGui3dTavRowFormPro final
    : public kplGui3dPanelShell<kplGui3dTavRowFormProController, kplIGui3dTavRowFormProController> {};
