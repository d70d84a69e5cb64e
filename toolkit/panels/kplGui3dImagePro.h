#pragma once
// kplGui3dImagePro: the engine component of the image widget (see
// kplGui3dImageProController).
#include "toolkit/panels/kplGui3dImageProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dImagePro final : public kplGui3dPanelShell<kplGui3dImageProController, kplIGui3dImageProController> {};
