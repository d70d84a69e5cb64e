#pragma once
// kplGui3dTavRemoteControlPro: the engine component of the remote-control panel
// (kplGui3dTavRemoteControlProController); adding it builds the panel.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/remote/kplGui3dTavRemoteControlProController.h"

class kplGui3dTavRemoteControlPro final
    : public kplGui3dPanelShell<kplGui3dTavRemoteControlProController, kplIGui3dTavRemoteControlProController> {};
