#pragma once
// kplGui3dTavRowWidgetDimmerPro: the engine component of the widget-dimmer row. It owns
// the row's controller (kplController), builds the row when it is added and ends it when
// it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/values/kplGui3dTavRowWidgetDimmerProController.h"

class kplGui3dTavRowWidgetDimmerPro final
    : public kplGui3dPanelShell<kplGui3dTavRowWidgetDimmerProController, kplIGui3dTavRowWidgetDimmerProController> {};
