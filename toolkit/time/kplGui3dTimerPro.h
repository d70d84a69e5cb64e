#pragma once
// kplGui3dTimerPro: the engine component of the weekly timer panel (see
// kplGui3dTimerProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/time/kplGui3dTimerProController.h"

class kplGui3dTimerPro final : public kplGui3dPanelShell<kplGui3dTimerProController, kplIGui3dTimerProController> {};
