#pragma once
// kplGui3dTavErrorRowPro: the engine component of the error row; it owns the row's
// controller (kplController), builds the row when it is added and ends it when it is
// destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/page/kplGui3dTavErrorRowProController.h"

using kplGui3dTavErrorRowPro = kplGui3dPanelShell<kplGui3dTavErrorRowProController, kplIGui3dTavErrorRowProController>;
