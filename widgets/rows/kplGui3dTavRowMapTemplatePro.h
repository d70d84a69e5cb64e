#pragma once
// kplGui3dTavRowMapTemplatePro: the engine component of the map-template launcher row; it owns its controller and gives
// it out as kplIGui3dTavRowMapTemplateProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/rows/kplGui3dTavRowMapTemplateProController.h"

class kplGui3dTavRowMapTemplatePro final
    : public kplGui3dPanelShell<kplGui3dTavRowMapTemplateProController, kplIGui3dTavRowMapTemplateProController> {};
