#pragma once
// kplGui3dButton: the engine component of the classic button (see
// kplGui3dButtonController); adding it builds the button on its object.
#include "toolkit/classic/kplGui3dButtonController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dButton final : public kplGui3dPanelShell<kplGui3dButtonController, kplIGui3dButtonController> {};
