#pragma once
// kplGui3dChart: the engine component of the classic chart (see
// kplGui3dChartController); adding it builds the chart on its object. co_show lays the
// chart out once per frame for the classic fade time while the current series' scale
// eases from 0 to 1 (the scale changes nothing on screen).
#include "engine/Routine.h"
#include "toolkit/charts/kplGui3dChartController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dChart final : public kplGui3dPanelShell<kplGui3dChartController, kplIGui3dChartController> {
public:
    engine::Routine co_show();
};
