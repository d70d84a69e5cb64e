#pragma once
// kplGui3dSliderPro: the engine component of the slider (see kplGui3dSliderProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dSliderProController.h"

class kplGui3dSliderPro final : public kplGui3dPanelShell<kplGui3dSliderProController, kplIGui3dSliderProController> {};
