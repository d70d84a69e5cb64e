#pragma once
// MyItem: the engine component of the sample row (see MyItemController); adding it to an
// object builds the row on it.
#include "toolkit/panels/MyItemController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class MyItem final : public kplGui3dPanelShell<MyItemController, IMyItemController> {};
