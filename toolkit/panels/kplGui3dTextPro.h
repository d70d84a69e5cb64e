#pragma once
// kplGui3dTextPro: the engine component of the text field (see kplGui3dTextProController);
// adding it builds the field on its object.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dTextProController.h"

class kplGui3dTextPro final : public kplGui3dPanelShell<kplGui3dTextProController, kplIGui3dTextProController> {};
