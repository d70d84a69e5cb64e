#pragma once
// kplGui3dDropDownPro: the engine component of the drop-down field (see
// kplGui3dDropDownProController); adding it builds the field on its object.
#include "toolkit/panels/kplGui3dDropDownProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dDropDownPro final
    : public kplGui3dPanelShell<kplGui3dDropDownProController, kplIGui3dDropDownProController> {};
