#pragma once
// kplGui3dFavoriteEventSummaryPro: the engine component of the favourite entry row. It
// owns the row's controller (kplController), builds the row when it is added and ends its
// base row when it is destroyed (the held widget goes with the row's object).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/events/kplGui3dFavoriteEventSummaryProController.h"

class kplGui3dFavoriteEventSummaryPro final
    : public kplGui3dPanelShell<kplGui3dFavoriteEventSummaryProController, kplIGui3dFavoriteEventSummaryProController> {
};
