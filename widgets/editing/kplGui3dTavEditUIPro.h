#pragma once
// kplGui3dTavEditUIPro: the engine component of the component edit panel; it owns the
// panel's controller (kplController), builds the panel when it is added and ends it when
// it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/editing/kplGui3dTavEditUIProController.h"

class kplGui3dTavEditUIPro final
    : public kplGui3dPanelShell<kplGui3dTavEditUIProController, kplIGui3dTavEditUIProController> {};
