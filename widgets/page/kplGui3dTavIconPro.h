#pragma once
// kplGui3dTavIconPro: the engine component of the icon widget. It owns the widget's
// controller (kplController), builds the widget when it is added, restarts the blink
// when it is enabled while the value is true, and ends the widget when it is destroyed.
// The blink runs on it as the timed routine "co_Blink".
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/page/kplGui3dTavIconProController.h"

class kplGui3dTavIconPro final
    : public kplGui3dPanelShell<kplGui3dTavIconProController, kplIGui3dTavIconProController> {
protected:
    void OnActivate() override { controller().onEnable(); }
};
