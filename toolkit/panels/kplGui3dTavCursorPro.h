#pragma once
// kplGui3dTavCursorPro: the engine component of the text caret (see
// kplGui3dTavCursorProController). Besides building and releasing the caret it starts
// the blink again when it becomes active after having been inactive; the blink routines
// run on it.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dTavCursorProController.h"

class kplGui3dTavCursorPro final
    : public kplGui3dPanelShell<kplGui3dTavCursorProController, kplIGui3dTavCursorProController> {
protected:
    void OnActivate() override { controller().onEnable(); }
};
