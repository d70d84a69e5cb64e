#pragma once
// kplGui3dButtonPro: the engine component of the panel button (see
// kplGui3dButtonProController); adding it builds the button on its object.
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dButtonPro final : public kplGui3dPanelShell<kplGui3dButtonProController, kplIGui3dButtonProController> {};
