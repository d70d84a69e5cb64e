#pragma once
// kplGui3dTavIPCameraPro: the engine component of the camera tile. It owns the tile's
// controller (kplController), builds the tile when it is added and ends it (raising the
// tile's destroyed event) when it is destroyed. It has no per-frame step: the stream
// that feeds the tile updates it.
#include "toolkit/panels/kplGui3dPanelShell.h"
#include "widgets/page/kplGui3dTavIPCameraProController.h"

class kplGui3dTavIPCameraPro final
    : public kplGui3dPanelShell<kplGui3dTavIPCameraProController, kplIGui3dTavIPCameraProController> {};
