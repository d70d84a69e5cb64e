#pragma once
// kplGui3dText: the engine component of the classic text field (see
// kplGui3dTextController); adding it builds the field on its object. It runs the blink
// of the shared cursor (co_update_cursor): a begin of editing starts it again at
// speed 3, an end or a cancel stops it. Its handlers come before any the owner adds.
#include "toolkit/classic/kplGui3dTextController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dText final : public kplGui3dPanelShell<kplGui3dTextController, kplIGui3dTextController> {
public:
    static constexpr const char* kBlinkRoutine = "co_update_cursor";

protected:
    void OnCreate() override;
};
