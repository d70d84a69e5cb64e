#pragma once
// kplGui3dNotificationViewerPro: the engine component of the notification viewer (see
// kplGui3dNotificationViewerProController).
#include "toolkit/panels/kplGui3dNotificationViewerProController.h"
#include "toolkit/panels/kplGui3dPanelShell.h"

class kplGui3dNotificationViewerPro final
    : public kplGui3dPanelShell<kplGui3dNotificationViewerProController, kplIGui3dNotificationViewerProController> {};
