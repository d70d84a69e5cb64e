#pragma once
// kplGui3dCanvasPro: the engine component of the canvas widget (see
// kplGui3dCanvasProController).
#include "toolkit/panels/kplGui3dCanvasProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dCanvasPro final : public kplGui3dPanelShell<kplGui3dCanvasProController, kplIGui3dCanvasProController> {};
