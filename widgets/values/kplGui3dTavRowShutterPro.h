#pragma once
// kplGui3dTavRowShutterPro: the engine component of the shutter row. It owns the row's
// controller (kplController), builds the row when it is added and ends it when it is
// destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/values/kplGui3dTavRowShutterProController.h"

class kplGui3dTavRowShutterPro final
    : public kplGui3dPanelShell<kplGui3dTavRowShutterProController, kplIGui3dTavRowShutterProController> {};
