#pragma once
// kplGui3dTavEventSummaryPro: the engine component of the event line (see
// kplGui3dTavEventSummaryProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/events/kplGui3dTavEventSummaryProController.h"

class kplGui3dTavEventSummaryPro final
    : public kplGui3dPanelShell<kplGui3dTavEventSummaryProController, kplIGui3dTavEventSummaryProController> {};
