#pragma once
// kplGui3dBackground: the engine component of the classic background (see
// kplGui3dBackgroundController); adding it builds the background on its object.
#include "toolkit/classic/kplGui3dBackgroundController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dBackground final
    : public kplGui3dPanelShell<kplGui3dBackgroundController, kplIGui3dBackgroundController> {};
