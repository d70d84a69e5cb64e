#pragma once
// kplGui3dLoginPro: the engine component of the newer set's saved-connection list (see
// kplGui3dLoginProController); adding it builds the list on its object.
#include "toolkit/login/kplGui3dLoginProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dLoginPro final : public kplGui3dPanelShell<kplGui3dLoginProController, kplIGui3dLoginProController> {};
