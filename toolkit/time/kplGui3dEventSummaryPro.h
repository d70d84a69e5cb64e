#pragma once
// kplGui3dEventSummaryPro: the engine component of the event summary line (see
// kplGui3dEventSummaryProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/time/kplGui3dEventSummaryProController.h"

class kplGui3dEventSummaryPro final
    : public kplGui3dPanelShell<kplGui3dEventSummaryProController, kplIGui3dEventSummaryProController> {};
