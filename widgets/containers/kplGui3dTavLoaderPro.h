#pragma once
// kplGui3dTavLoaderPro: the engine component of the app's bare loader panel
// (kplGui3dTavLoaderProController); adding it builds the panel.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavLoaderProController.h"

class kplGui3dTavLoaderPro final
    : public kplGui3dPanelShell<kplGui3dTavLoaderProController, kplIGui3dTavLoaderProController> {};
