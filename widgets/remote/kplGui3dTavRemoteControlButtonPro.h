#pragma once
// kplGui3dTavRemoteControlButtonPro: the engine component of the remote-control panel's
// source button (kplGui3dTavRemoteControlButtonProController); adding it builds the button.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/remote/kplGui3dTavRemoteControlButtonProController.h"

class kplGui3dTavRemoteControlButtonPro final
    : public kplGui3dPanelShell<kplGui3dTavRemoteControlButtonProController,
                                kplIGui3dTavRemoteControlButtonProController> {};
