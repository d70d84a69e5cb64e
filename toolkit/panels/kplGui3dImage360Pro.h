#pragma once
// kplGui3dImage360Pro: the engine component of the 360-degree image (see
// kplGui3dImage360ProController).
#include "toolkit/panels/kplGui3dImage360ProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dImage360Pro final
    : public kplGui3dPanelShell<kplGui3dImage360ProController, kplIGui3dImage360ProController> {};
