#pragma once
// kplGui3dTavSystemInfoPro: the engine component of the system-information panel; it owns
// the panel's controller (kplController), builds the panel when it is added and releases
// its base row when it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/entry/kplGui3dTavSystemInfoProController.h"

class kplGui3dTavSystemInfoPro final
    : public kplGui3dPanelShell<kplGui3dTavSystemInfoProController, kplIGui3dTavSystemInfoProController> {};
