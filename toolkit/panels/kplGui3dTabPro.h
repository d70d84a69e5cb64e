#pragma once
// kplGui3dTabPro: the engine component of the tab carousel (see
// kplGui3dTabProController); adding it builds the carousel on its object.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dTabProController.h"

class kplGui3dTabPro final : public kplGui3dPanelShell<kplGui3dTabProController, kplIGui3dTabProController> {};
