#pragma once
// kplGui3dLogin: the engine component of the classic connection form (see
// kplGui3dLoginController); adding it builds the form on its object, and enabling it
// clears the buttons' press highlight.
#include "toolkit/login/kplGui3dLoginController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dLogin final : public kplGui3dPanelShell<kplGui3dLoginController, kplIGui3dLoginController> {
protected:
    void OnActivate() override { controller().onEnable(); }
};
