#pragma once
// kplGui3dTavSchedulerPro: the engine component of the week scheduler panel; it owns the
// panel's controller (kplController), builds the panel when it is added and, when it is
// destroyed, closes a date picker the panel opened and releases the body button.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/entry/kplGui3dTavSchedulerProController.h"

class kplGui3dTavSchedulerPro final
    : public kplGui3dPanelShell<kplGui3dTavSchedulerProController, kplIGui3dTavSchedulerProController> {};
