#pragma once
// kplGui3dTavFavoritesRowPro: the engine component of the favourites row; it owns its
// controller and gives it out as kplIGui3dTavFavoritesRowProController.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/page/kplGui3dTavFavoritesRowProController.h"

class kplGui3dTavFavoritesRowPro final
    : public kplGui3dPanelShell<kplGui3dTavFavoritesRowProController, kplIGui3dTavFavoritesRowProController> {};
