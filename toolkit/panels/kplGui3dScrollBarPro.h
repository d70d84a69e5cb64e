#pragma once
// kplGui3dScrollBarPro: the engine component of the scroll bar (see
// kplGui3dScrollBarProController); adding it builds the thumb on its object.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dScrollBarProController.h"

class kplGui3dScrollBarPro final
    : public kplGui3dPanelShell<kplGui3dScrollBarProController, kplIGui3dScrollBarProController> {};
