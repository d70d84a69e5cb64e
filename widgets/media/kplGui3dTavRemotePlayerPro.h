#pragma once
// kplGui3dTavRemotePlayerPro: the engine component of the media player panel (see
// kplGui3dTavRemotePlayerProController). Adding it builds the panel on its object;
// enabling it starts the refresh routine, disabling it stops it.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/media/kplGui3dTavRemotePlayerProController.h"

class kplGui3dTavRemotePlayerPro final
    : public kplGui3dPanelShell<kplGui3dTavRemotePlayerProController, kplIGui3dTavRemotePlayerProController> {
protected:
    void OnActivate() override { controller().onEnable(); }
    void OnDeactivate() override { controller().onDisable(); }
};
