#pragma once
// kplGui3dTavCheckInPro: the engine component of the access-control panel; it owns the
// panel's controller (kplController), builds the panel when it is added and ends it when
// it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/checkin/kplGui3dTavCheckInProController.h"

class kplGui3dTavCheckInPro final
    : public kplGui3dPanelShell<kplGui3dTavCheckInProController, kplIGui3dTavCheckInProController> {};
