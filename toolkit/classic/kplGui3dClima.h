#pragma once
// kplGui3dClima: the engine component of the classic climate panel (see
// kplGui3dClimaController); adding it builds the panel on its object.
#include "toolkit/classic/kplGui3dClimaController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dClima final : public kplGui3dPanelShell<kplGui3dClimaController, kplIGui3dClimaController> {};
