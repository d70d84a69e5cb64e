#pragma once
// kplGui3dTavInputTextPro: the engine component of the text-input row. It owns the row's
// controller (kplController), builds the row when it is added and ends it when it is
// destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/page/kplGui3dTavInputTextProController.h"

class kplGui3dTavInputTextPro final
    : public kplGui3dPanelShell<kplGui3dTavInputTextProController, kplIGui3dTavInputTextProController> {};
