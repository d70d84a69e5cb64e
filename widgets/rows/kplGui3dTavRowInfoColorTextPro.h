#pragma once
// kplGui3dTavRowInfoColorTextPro: the engine component of the info colour text row; it owns the row's
// controller and hosts the blink routine.
#include "widgets/rows/kplGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplGui3dTavRowInfoProShell.h"

class kplGui3dTavRowInfoColorTextPro final
    : public kplGui3dTavRowInfoProShell<kplGui3dTavRowInfoColorTextProController,
                                        kplIGui3dTavRowInfoColorTextProController> {};
