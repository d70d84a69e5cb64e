#pragma once
// kplGui3dTavDashboardLoginPro: the engine component of the dashboard's server column; it
// owns the column's controller.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/login/kplGui3dTavDashboardLoginProController.h"

class kplGui3dTavDashboardLoginPro final
    : public kplGui3dPanelShell<kplGui3dTavDashboardLoginProController, kplIGui3dTavDashboardLoginProController> {};
