#pragma once
// kplGui3dBarGraph: the engine component of the classic bar graph (see
// kplGui3dBarGraphController); adding it builds the bar graph on its object.
#include "toolkit/classic/kplGui3dBarGraphController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dBarGraph final : public kplGui3dPanelShell<kplGui3dBarGraphController, kplIGui3dBarGraphController> {};
