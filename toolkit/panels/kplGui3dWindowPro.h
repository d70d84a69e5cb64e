#pragma once
// kplGui3dWindowPro: the engine component of the window (see kplGui3dWindowProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dWindowProController.h"

class kplGui3dWindowPro final : public kplGui3dPanelShell<kplGui3dWindowProController, kplIGui3dWindowProController> {};
