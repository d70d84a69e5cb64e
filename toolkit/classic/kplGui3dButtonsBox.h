#pragma once
// kplGui3dButtonsBox: the engine component of the classic buttons box (see
// kplGui3dButtonsBoxController); adding it builds the box on its object. Its
// kplController gives the controller class itself.
#include "toolkit/classic/kplGui3dButtonsBoxController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dButtonsBox final : public kplGui3dPanelShell<kplGui3dButtonsBoxController, kplGui3dButtonsBoxController> {
};
