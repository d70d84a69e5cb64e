#pragma once
// kplGui3dLogin2Item: the engine component of a connection-list row (see
// kplGui3dLogin2ItemController); it builds the row on its object and runs the row's
// slides, so stopping its routines stops them.
#include "toolkit/login/kplGui3dLogin2ItemController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dLogin2Item final
    : public kplGui3dPanelShell<kplGui3dLogin2ItemController, kplIGui3dLogin2ItemController> {};
