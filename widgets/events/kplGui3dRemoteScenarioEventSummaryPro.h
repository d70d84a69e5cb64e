#pragma once
// kplGui3dRemoteScenarioEventSummaryPro: the engine component of the recorded-item row
// (see kplGui3dRemoteScenarioEventSummaryProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/events/kplGui3dRemoteScenarioEventSummaryProController.h"

class kplGui3dRemoteScenarioEventSummaryPro final
    : public kplGui3dPanelShell<kplGui3dRemoteScenarioEventSummaryProController,
                                kplIGui3dRemoteScenarioEventSummaryProController> {};
