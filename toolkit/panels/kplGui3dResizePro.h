#pragma once
// kplGui3dResizePro: the engine component of the resize handle (see kplGui3dResizeProController).
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "toolkit/panels/kplGui3dResizeProController.h"

class kplGui3dResizePro final : public kplGui3dPanelShell<kplGui3dResizeProController, kplIGui3dResizeProController> {};
