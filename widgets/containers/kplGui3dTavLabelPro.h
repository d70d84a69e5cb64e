#pragma once
// kplGui3dTavLabelPro: the engine component of the label (kplGui3dTavLabelProController);
// adding it builds the label.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavLabelProController.h"

class kplGui3dTavLabelPro final
    : public kplGui3dPanelShell<kplGui3dTavLabelProController, kplIGui3dTavLabelProController> {};
