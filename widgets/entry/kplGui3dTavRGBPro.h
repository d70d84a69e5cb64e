#pragma once
// kplGui3dTavRGBPro: the engine component of the colour picker panel. It owns the
// picker's controller (kplController), builds the picker when it is added and ends it
// when it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/entry/kplGui3dTavRGBProController.h"

class kplGui3dTavRGBPro final : public kplGui3dPanelShell<kplGui3dTavRGBProController, kplIGui3dTavRGBProController> {};
