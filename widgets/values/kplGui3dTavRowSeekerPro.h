#pragma once
// kplGui3dTavRowSeekerPro: the engine component of the seeker row. It owns the row's
// controller (kplController), builds the row when it is added, restarts the fade of a
// playing value each time it is enabled again and ends the row when it is destroyed. The
// fades run on it as the timed routines "co_BlinkPrev" and "co_BlinkNext".
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/values/kplGui3dTavRowSeekerProController.h"

class kplGui3dTavRowSeekerPro final
    : public kplGui3dPanelShell<kplGui3dTavRowSeekerProController, kplIGui3dTavRowSeekerProController> {
protected:
    void OnActivate() override { controller().onEnable(); }
};
