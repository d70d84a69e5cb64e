#pragma once
// kplGui3dTavRemoteControlButtonMatrixPro: the engine component of the remote-control key
// grid (kplGui3dTavRemoteControlButtonMatrixProController); adding it builds the grid.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/remote/kplGui3dTavRemoteControlButtonMatrixProController.h"

class kplGui3dTavRemoteControlButtonMatrixPro final
    : public kplGui3dPanelShell<kplGui3dTavRemoteControlButtonMatrixProController,
                                kplIGui3dTavRemoteControlButtonMatrixProController> {};
