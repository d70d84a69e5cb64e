#pragma once
// kplGui3dColorPro: the engine component of the colour picker (see
// kplGui3dColorProController).
#include "toolkit/panels/kplGui3dColorProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dColorPro final : public kplGui3dPanelShell<kplGui3dColorProController, kplIGui3dColorProController> {};
