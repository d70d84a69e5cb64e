#pragma once
// kplGui3dTavMapTemplatePro: the engine component of the map-template canvas
// (kplGui3dTavMapTemplateProController); adding it builds the widget.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/containers/kplGui3dTavMapTemplateProController.h"

class kplGui3dTavMapTemplatePro final
    : public kplGui3dPanelShell<kplGui3dTavMapTemplateProController, kplIGui3dTavMapTemplateProController> {};
