#pragma once
// kplGui3dDropDownItemPro: the engine component of a row of the shared drop-down list
// (see kplGui3dDropDownItemProController); adding it builds the row on its object.
#include "toolkit/panels/kplGui3dDropDownItemProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dDropDownItemPro final
    : public kplGui3dPanelShell<kplGui3dDropDownItemProController, kplIGui3dDropDownItemProController> {};
