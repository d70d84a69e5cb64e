#pragma once
// kplGui3dSlider: the engine component of the classic slider (see
// kplGui3dSliderController); adding it builds the slider on its object.
#include "toolkit/classic/kplGui3dSliderController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dSlider final : public kplGui3dPanelShell<kplGui3dSliderController, kplIGui3dSliderController> {};
