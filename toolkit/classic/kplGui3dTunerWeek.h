#pragma once
// kplGui3dTunerWeek: the engine component of the classic weekly tuner (see
// kplGui3dTunerWeekController); adding it builds the tuner on its object.
#include "toolkit/classic/kplGui3dTunerWeekController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dTunerWeek final : public kplGui3dPanelShell<kplGui3dTunerWeekController, kplIGui3dTunerWeekController> {};
