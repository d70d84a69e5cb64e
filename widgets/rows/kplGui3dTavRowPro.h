#pragma once
// kplGui3dTavRowPro: the engine component of the base row on its own (see
// kplGui3dTavRowProController); rows built on the base row have components of their own.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

class kplGui3dTavRowPro final : public kplGui3dPanelShell<kplGui3dTavRowProController, kplIGui3dTavRowProController> {};
