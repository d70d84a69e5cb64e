#pragma once
// kplGui3dBar: the engine component of the classic title bar (see
// kplGui3dBarController); adding it builds the bar on its object.
#include "toolkit/classic/kplGui3dBarController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dBar final : public kplGui3dPanelShell<kplGui3dBarController, kplIGui3dBarController> {};
