#pragma once
// kplGui3dTavZoomableButtonPro: the engine component of the zoomable image container
// (kplGui3dTavZoomableButtonProController); adding it builds the container.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavZoomableButtonProController.h"

class kplGui3dTavZoomableButtonPro final
    : public kplGui3dPanelShell<kplGui3dTavZoomableButtonProController, kplIGui3dTavZoomableButtonProController> {};
