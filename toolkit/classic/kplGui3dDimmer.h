#pragma once
// kplGui3dDimmer: the engine component of the classic dimmer (see
// kplGui3dDimmerController); adding it builds the dimmer on its object.
#include "toolkit/classic/kplGui3dDimmerController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dDimmer final : public kplGui3dPanelShell<kplGui3dDimmerController, kplIGui3dDimmerController> {};
