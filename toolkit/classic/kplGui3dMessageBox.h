#pragma once
// kplGui3dMessageBox: the engine component of the classic message box (see
// kplGui3dMessageBoxController); adding it builds the box on its object.
#include "toolkit/classic/kplGui3dMessageBoxController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dMessageBox final
    : public kplGui3dPanelShell<kplGui3dMessageBoxController, kplIGui3dMessageBoxController> {};
