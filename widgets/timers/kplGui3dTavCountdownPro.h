#pragma once
// kplGui3dTavCountdownPro: the engine component of the countdown panel; it owns the
// panel's controller (kplController), builds the panel when it is added, hosts the
// panel's tick routine "co_Tick" (which ends with the component) and releases the
// panel's body button when it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/timers/kplGui3dTavCountdownProController.h"

class kplGui3dTavCountdownPro final
    : public kplGui3dPanelShell<kplGui3dTavCountdownProController, kplIGui3dTavCountdownProController> {};
