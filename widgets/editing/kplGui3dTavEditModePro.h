#pragma once
// kplGui3dTavEditModePro: the engine component of the edit-mode chooser; it owns the
// chooser's controller (kplController), builds the chooser when it is added and ends it
// when it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/editing/kplGui3dTavEditModeProController.h"

class kplGui3dTavEditModePro final
    : public kplGui3dPanelShell<kplGui3dTavEditModeProController, kplIGui3dTavEditModeProController> {};
