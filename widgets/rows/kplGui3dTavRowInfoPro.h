#pragma once
// kplGui3dTavRowInfoPro: the engine component of the info row; it owns the row's
// controller and hosts the blink routine.
#include "widgets/rows/kplGui3dTavRowInfoProController.h"
#include "widgets/rows/kplGui3dTavRowInfoProShell.h"

class kplGui3dTavRowInfoPro final
    : public kplGui3dTavRowInfoProShell<kplGui3dTavRowInfoProController, kplIGui3dTavRowInfoProController> {};
