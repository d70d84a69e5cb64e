#pragma once
// kplGui3dTavMonitorPro: the engine component of the log monitor
// (kplGui3dTavMonitorProController); adding it builds the monitor.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavMonitorProController.h"

class kplGui3dTavMonitorPro final
    : public kplGui3dPanelShell<kplGui3dTavMonitorProController, kplIGui3dTavMonitorProController> {};
