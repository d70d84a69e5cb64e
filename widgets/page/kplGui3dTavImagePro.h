#pragma once
// kplGui3dTavImagePro: the engine component of the image widget. It owns the widget's
// controller (kplController), builds the widget when it is added, restarts the blink when
// its object becomes active again and ends the widget when it is destroyed. The blink
// runs on it as the timed routine "coBlink".
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/page/kplGui3dTavImageProController.h"

class kplGui3dTavImagePro final
    : public kplGui3dPanelShell<kplGui3dTavImageProController, kplIGui3dTavImageProController> {
protected:
    void OnActivate() override { controller().onEnable(); }
};
