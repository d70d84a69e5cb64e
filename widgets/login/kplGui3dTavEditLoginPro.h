#pragma once
// kplGui3dTavEditLoginPro: the engine component of the connection editor panel. It owns
// the panel's controller and drives the LAN search of servers (kplGui3dTavServerSearch)
// for as long as it exists: Start before its first frame, at most one event a frame
// (a found server goes to the controller's onFoundNewTav), Stop when the panel closes,
// whether or not anyone else subscribed to its onClose. A failure of the per-frame step
// is logged (at most once a second) and the next frame polls again.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/login/kplGui3dTavEditLoginProController.h"

class kplGui3dTavEditLoginPro final
    : public kplGui3dPanelShell<kplGui3dTavEditLoginProController, kplIGui3dTavEditLoginProController> {
public:
    // Stops the search; a failure is logged.
    void Stop();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};
