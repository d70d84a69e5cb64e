#pragma once
// kplGui3dTavRemoteControlRowPro: the engine component of the remote-control launcher row; it owns its controller and
// gives it out as kplIGui3dTavRowRemoteControlProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowRemoteControlProController.h"

class kplGui3dTavRemoteControlRowPro final
    : public kplGui3dPanelShell<kplGui3dTavRowRemoteControlProController, kplIGui3dTavRowRemoteControlProController> {};
