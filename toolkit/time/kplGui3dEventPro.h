#pragma once
// kplGui3dEventPro: the engine component of the event editor (see kplGui3dEventProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/time/kplGui3dEventProController.h"

class kplGui3dEventPro final : public kplGui3dPanelShell<kplGui3dEventProController, kplIGui3dEventProController> {};
