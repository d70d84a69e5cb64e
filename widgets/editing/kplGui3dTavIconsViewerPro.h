#pragma once
// kplGui3dTavIconsViewerPro: the engine component of the icon picker; it owns the
// picker's controller (kplController), builds the picker when it is added and ends it
// when it is destroyed.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/editing/kplGui3dTavIconsViewerProController.h"

class kplGui3dTavIconsViewerPro final
    : public kplGui3dPanelShell<kplGui3dTavIconsViewerProController, kplIGui3dTavIconsViewerProController> {};
