#pragma once
// kplGui3dTavRowInfoColorPro: the engine component of the info colour row; it owns the row's
// controller and hosts the blink routine.
#include "widgets/rows/kplGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplGui3dTavRowInfoProShell.h"

class kplGui3dTavRowInfoColorPro final
    : public kplGui3dTavRowInfoProShell<kplGui3dTavRowInfoColorProController, kplIGui3dTavRowInfoColorProController> {};
