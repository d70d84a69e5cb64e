#pragma once
// kplGui3dTavRowTimerEditorPro: the engine component of the timer editor launcher row; it owns its controller and
// gives it out as kplIGui3dTavRowTimerEditorProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowTimerEditorProController.h"

class kplGui3dTavRowTimerEditorPro final
    : public kplGui3dPanelShell<kplGui3dTavRowTimerEditorProController, kplIGui3dTavRowTimerEditorProController> {};
